/*
 * Turns the two sides of a league clash into display cards with finished texts. Players and the
 * monster end up in the same FighterCard form, so that the drawing code needs no second path.
 */
#include "UI/League/FighterCard.h"

#include <fmt/core.h>

#include "Model/Portraits.h"

namespace game {
namespace {

std::string nameWithLevel(const std::string& name, Int level) {
    return fmt::format("{} Lv.{}", name, level);
}

std::vector<FighterCard> cardsOf(const std::vector<PlayerBrief>& players) {
    std::vector<FighterCard> cards;
    for (const PlayerBrief& player : players) {
        cards.push_back({.uid = player.uid,
                         .gid = player.gid,
                         .picture = getUserHeadImg(player.ujob, player.sex),
                         .name = nameWithLevel(player.uname, player.ulv),
                         .strength = fmt::format("Power: {}", player.zhanli)});
    }
    return cards;
}

}  // namespace

std::vector<FighterCard> attackerCards(const ClashInfo& war) {
    return cardsOf(war.attackers);
}

std::vector<FighterCard> defenderCards(const ClashInfo& war) {
    // A map held by the monster yields exactly one card and war.defenders is not read. The card's
    // uid and gid keep their default 0, and its strength line shows the remaining HP instead of
    // power.
    if (!war.map.heldByMonster()) return cardsOf(war.defenders);
    const MapMonster& monster = war.map.monster;
    return {{.isMonster = true,
             .picture = monster.picture(),
             .name = nameWithLevel(monster.name, monster.level),
             .strength = fmt::format("HP übrig: {}", monster.temphp)}};
}

std::string attackBonusText(const GroupMap& map) {
    return fmt::format("ATK Bonus: {}%", map.buff);
}

}  // namespace game
