#pragma once

#include "Model/LeagueWar.h"

namespace game {

/// A player or the monster, as the battle map and its lists show them.
struct FighterCard {
    Int uid = 0;  ///< 0 for the monster.
    Int gid = 0;
    bool isMonster = false;
    std::string picture;
    std::string name;
    std::string strength;
};

std::vector<FighterCard> attackerCards(const ClashInfo& war);
std::vector<FighterCard> defenderCards(const ClashInfo& war);
std::string attackBonusText(const GroupMap& map);

}  // namespace game
