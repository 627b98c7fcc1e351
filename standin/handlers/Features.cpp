#include "standin/Router.h"

namespace standin {

// One line for each file of this folder, in alphabetical order. The macro declares the function and calls it.
#define FEATURE(add)   \
    void add(Router&); \
    add(router)

void addFeatures(Router& router) {
    FEATURE(addAccount);
    FEATURE(addArena);
    FEATURE(addBag);
    FEATURE(addBattle);
    FEATURE(addClub);
    FEATURE(addDuels);
    FEATURE(addEvents);
    FEATURE(addCompanions);
    FEATURE(addFriends);
    FEATURE(addGifts);
    FEATURE(addGrowth);
    FEATURE(addItems);
    FEATURE(addLeaderboards);
    FEATURE(addMaps);
    FEATURE(addProfiles);
    FEATURE(addShop);
    FEATURE(addSmelter);
    FEATURE(addStore);
    FEATURE(addTasks);
    FEATURE(addTeamBattle);
    FEATURE(addTeamReports);
    FEATURE(addTower);
    FEATURE(addWorkshop);
}

}  // namespace standin
