/*
 * Enters the three store dialogs in the catalog; Charge and Vip open each other by these names.
 */
#include "UI/Catalog.h"
#include "UI/Dialog/Store/Charge.h"
#include "UI/Dialog/Store/ChargeLarge.h"
#include "UI/Dialog/Store/Vip.h"

namespace game {

void listStorePages(Catalog& catalog) {
    catalog.add<Charge>("Charge");
    catalog.add<ChargeLarge>("ChargeLarge");
    catalog.add<Vip>("Vip");
}

}  // namespace game
