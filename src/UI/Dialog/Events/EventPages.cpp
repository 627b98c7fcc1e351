/*
 * Fills the catalog with the event pages: the activity list first, then one list function for each
 * family. A family's own source defines that function and adds its dialogs there, so a new family
 * needs just one more line here.
 */
#include "UI/Catalog.h"
#include "UI/Dialog/Events/ActivityList.h"

namespace game {

// One line for each family of this folder, in alphabetical order. The macro declares the function and calls it.
#define FAMILY(list)     \
    void list(Catalog&); \
    list(catalog)

// The macro relies on the parameter being called catalog. A function declared inside a body
// belongs to the enclosing namespace, so the definitions must stand directly in game.
void listEventPages(Catalog& catalog) {
    catalog.add<ActivityList>("ActivityList");
    FAMILY(listAnnouncements);
    FAMILY(listCardPicks);
    FAMILY(listCollections);
    FAMILY(listDailySpending);
    FAMILY(listDates);
    FAMILY(listDemonFight);
    FAMILY(listDiscountPacks);
    FAMILY(listEggExchange);
    FAMILY(listGoblinTears);
    FAMILY(listGrowthBuff);
    FAMILY(listGrowthFund);
    FAMILY(listLabaFestival);
    FAMILY(listLightFestival);
    FAMILY(listLuckyNumber);
    FAMILY(listMonthCardGems);
    FAMILY(listNewYearPackets);
    FAMILY(listPackShops);
    FAMILY(listPumpkinHunt);
    FAMILY(listRefreshablePack);
    FAMILY(listRoseExchange);
    FAMILY(listRoulette);
    FAMILY(listStepLadders);
    FAMILY(listSupremePacks);
    FAMILY(listThresholdRows);
    FAMILY(listTierMarks);
    FAMILY(listTreasureSearch);
    FAMILY(listWelcomeGift);
    FAMILY(listWheels);
    FAMILY(listWorldLevel);
}

}  // namespace game
