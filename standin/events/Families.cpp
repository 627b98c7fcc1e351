#include "standin/events/Events.h"

namespace standin {

// One line for each family of this folder, in alphabetical order. The macro declares the function and calls it.
#define FAMILY(add)    \
    void add(Events&); \
    add(events)

void addEvents(Router& router) {
    Events events(router);
    FAMILY(addCardPicks);
    FAMILY(addChargeLadders);
    FAMILY(addDemonFight);
    FAMILY(addExchanges);
    FAMILY(addFestivals);
    FAMILY(addGamesOfChance);
    FAMILY(addLevelRewards);
    FAMILY(addLuckyNumber);
    FAMILY(addPackShops);
    FAMILY(addSimplePages);
    FAMILY(addSpendingLadders);
}

}  // namespace standin
