#include "UI/Catalog.h"
#include "UI/Partner/PartnerUI.h"

namespace game {

void listPartnerPages(Catalog& catalog) {
    catalog.add<PartnerUI>("partnerUI");
}

}  // namespace game
