#include "UI/Catalog.h"
#include "UI/Dialog/Events/ActivityList.h"

namespace game {

// One line for each family of this folder, in alphabetical order. The macro declares the function and calls it.
#define FAMILY(list)     \
    void list(Catalog&); \
    list(catalog)

void listEventPages(Catalog& catalog) {
    catalog.add<ActivityList>("ActivityList");
    FAMILY(listAnnouncements);
    FAMILY(listCardPicks);
    FAMILY(listDailySpending);
    FAMILY(listDates);
    FAMILY(listDemonFight);
    FAMILY(listGrowthFund);
    FAMILY(listLuckyNumber);
    FAMILY(listMonthCardGems);
    FAMILY(listRoulette);
    FAMILY(listStepLadders);
    FAMILY(listSupremePacks);
    FAMILY(listThresholdRows);
    FAMILY(listTierMarks);
    FAMILY(listTreasureSearch);
    FAMILY(listWelcomeGift);
    FAMILY(listWorldLevel);
}

}  // namespace game
