/*
 * Reads the server's record of a fight into typed data and finds fighters by role. BattleLog::from
 * takes the parts by position and hands them to the readers for fighters, turns, actions and
 * drops. Roles are not checked while reading; fighter() does that when a role is looked up.
 */
#include "Model/BattleLog.h"

#include <fmt/core.h>

#include <stdexcept>

#include "base/Value.h"

namespace game {
namespace {

constexpr std::size_t kActionFields = 6;
constexpr Int kDropKept = 1;

// Codes other than 1 and 0 all count as a retreat.
BattleLog::Result resultFrom(Int code) {
    if (code == 1) return BattleLog::Result::Won;
    return code == 0 ? BattleLog::Result::Lost : BattleLog::Result::Retreat;
}

// The nesting is turns, then entries, then the actions under each entry's "log".
std::vector<BattleTurn> turnsFrom(const Value& list) {
    std::vector<BattleTurn> turns;
    for (const Value& entries : list.elements()) {
        BattleTurn& turn = turns.emplace_back();
        for (const Value& entry : entries.elements()) turn.push_back(entry["log"].records<BattleAction>());
    }
    return turns;
}

}  // namespace

FighterRecord FighterRecord::from(const Value& record) {
    return {.name = record["name"].text(),
            .lv = record["lv"].whole(),
            .hp = record["hp"].whole(),
            .mp = record["mp"].whole(),
            .isboss = record["isboss"].whole() == 1,
            .picindex = record["picindex"].whole(),
            .job = record["job"].whole(),
            .sex = record["sex"].whole()};
}

bool BattleAction::isNormalAttack() const {
    return skill == 1 || skill == 11 || skill == 12;
}

// Resizing fills a short text with zeros and cuts a long one, so the six reads stay in bounds. The
// fields 1, 10, 1, 20, 1, 120 mean that the player's normal attack deals 120 damage to the first
// enemy.
BattleAction BattleAction::from(const Value& text) {
    std::vector<Int> fields = splitWholes(text.text());
    fields.resize(kActionFields);
    return {Kind{fields[0]}, fields[1], fields[2], fields[3], Effect{fields[4]}, fields[5]};
}

// The first value decides how the rest is read: a kept piece has its record in second place, a
// sold one its quality there, followed by gold and essence.
EquipDrop EquipDrop::from(const Value& record) {
    if (record.at(1).whole() == kDropKept) return {.kept = EquipRecord::from(record.at(2))};
    return {.quality = record.at(2).whole(), .gold = record.at(3).whole(), .essence = record.at(4).whole()};
}

// With three enemies the roles 20 to 22 exist. Roles below 10 count as own but match nobody.
bool BattleLog::hasFighter(Int role) const {
    if (isOwnRole(role)) return role >= kRolePlayer && role < kRolePlayer + std::ssize(own);
    return role < kRoleFirstEnemy + std::ssize(enemies);
}

// The reference points into the log's own lists, so it is valid only while they live unchanged.
const FighterRecord& BattleLog::fighter(Int role) const {
    if (!hasFighter(role)) throw std::runtime_error(fmt::format("no fighter has role {}", role));
    return isOwnRole(role) ? own[role - kRolePlayer] : enemies[role - kRoleFirstEnemy];
}

// The spoils are read whatever the result, so callers must check won() before granting them.
BattleLog BattleLog::from(const Value& record) {
    return {.result = resultFrom(record.at(1).whole()),
            .own = record.at(2).at(1).records<FighterRecord>(),
            .enemies = record.at(2).at(2).records<FighterRecord>(),
            .turns = turnsFrom(record.at(3)),
            .spoils = {.exp = record.at(4).whole(),
                       .gold = record.at(5).whole(),
                       .drops = record.at(6).records<EquipDrop>(),
                       .essence = record.at(7).whole(),
                       .gems = record.at(8).whole(),
                       .items = record.at(9).records<ItemStack>(),
                       .seniorExp = record.at(10).whole()}};
}

}  // namespace game
