#include "standin/Router.h"

namespace standin {

// One line for each file of this folder, in alphabetical order. The macro declares the function and calls it.
#define FEATURE(add)   \
    void add(Router&); \
    add(router)

void addFeatures(Router& router) {
    FEATURE(addAccount);
    FEATURE(addAdvancedClass);
    FEATURE(addArena);
    FEATURE(addBag);
    FEATURE(addBattle);
    FEATURE(addChat);
    FEATURE(addClub);
    FEATURE(addClubEconomy);
    FEATURE(addClubWar);
    FEATURE(addCompanions);
    FEATURE(addDuels);
    FEATURE(addElements);
    FEATURE(addEvents);
    FEATURE(addFriends);
    FEATURE(addGifts);
    FEATURE(addItems);
    FEATURE(addLeaderboards);
    FEATURE(addLeagueWar);
    FEATURE(addMail);
    FEATURE(addMaps);
    FEATURE(addProfileCard);
    FEATURE(addProfiles);
    FEATURE(addRunes);
    FEATURE(addShop);
    FEATURE(addSkills);
    FEATURE(addSmelter);
    FEATURE(addStore);
    FEATURE(addTasks);
    FEATURE(addTeamBattle);
    FEATURE(addTeamReports);
    FEATURE(addTower);
    FEATURE(addWorkshop);
}

}  // namespace standin
