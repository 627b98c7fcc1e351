/*
 * Registers the battle screens and dialogs with the catalog, each under a string name, so that
 * other code can open a page by that name, as BattleUI does with "BattleSet".
 */
#include "UI/Battle/BattleUI.h"
#include "UI/Battle/Map.h"
#include "UI/Catalog.h"
#include "UI/Dialog/Battle/BattleSet.h"
#include "UI/Dialog/Battle/BossFall.h"
#include "UI/Dialog/Battle/InfoDialogBattleOffline.h"
#include "UI/Dialog/Battle/PvfResult.h"
#include "UI/Tower/SkyTower.h"

namespace game {

void listBattlePages(Catalog& catalog) {
    catalog.add<BattleUI>("battleUI");
    catalog.add<Map>("mapUI");
    catalog.add<SkyTower>("SkyTower");
    catalog.add<BattleSet>("BattleSet");
    catalog.add<PvfResult>("PvfResult");
    catalog.add<BossFall>("BossFall");
    catalog.add<InfoDialogBattleOffline>("InfoDialogBattleOffline");
}

}  // namespace game
