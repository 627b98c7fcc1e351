/*
 * Enters the companion screen and its dialogs in the catalog. The keys must keep their exact
 * spelling, because callers open pages by the same text, as `showDialog("PartnerSkill")` does on
 * the companion screen.
 */
#include "UI/Catalog.h"
#include "UI/Dialog/Partner/PartnerEnforce.h"
#include "UI/Dialog/Partner/PartnerEntryEnforce.h"
#include "UI/Dialog/Partner/PartnerSelectTrain.h"
#include "UI/Dialog/Partner/PartnerSkill.h"
#include "UI/Dialog/Partner/SheetDialogs.h"
#include "UI/Partner/PartnerUI.h"

namespace game {

void listPartnerPages(Catalog& catalog) {
    catalog.add<PartnerUI>("partnerUI");
    catalog.add<PartnerDetail>("PartnerDetail");
    catalog.add<PartnerEnforce>("PartnerEnforce");
    catalog.add<PartnerEntryEnforce>("PartnerEntryEnforce");
    catalog.add<PartnerSelectTrain>("PartnerSelectTrain");
    catalog.add<PartnerSkill>("PartnerSkill");
    catalog.add<PlayerDetail>("PlayerDetail");
}

}  // namespace game
