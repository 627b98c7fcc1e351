/*
 * Registers the arena page in the catalog under "pvpUI".
 */
#include "UI/Arena/PvpUI.h"
#include "UI/Catalog.h"

namespace game {

void listArenaPages(Catalog& catalog) {
    catalog.add<PvpUI>("pvpUI");
}

}  // namespace game
