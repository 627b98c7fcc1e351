/*
 * Supplies the league war's tables, prices and texts and reads its state from server values.
 * `ClashInfo::from` depends on its order: the league comes first because its id selects the vault
 * field of the map, and the map comes before the fighters because its holder decides which side
 * each one joins. Lookups of a bonus go through `knownBonusRate`, which keeps an unexpected number
 * from indexing past the table.
 */
#include "Model/LeagueWar.h"

#include <fmt/core.h>

#include <algorithm>

#include "Model/BuiltInTables.h"
#include "Model/Thresholds.h"
#include "base/Value.h"

namespace game {
namespace {

// The index is the rate that a league's `state` carries, so the rows must keep their order.
constexpr BonusRate kRates[kBonusRates]{{"Düster", UICommon::WhiteE, 0, 0},
                                        {"Normal", UICommon::Green, 50'000, 5},
                                        {"Gut", UICommon::Green, 100'000, 10},
                                        {"Reich", UICommon::Gold, 150'000, 15}};

constexpr Threshold kFreeRespawnsByVip[]{{0, 1}, {4, 2}, {10, 3}, {13, 4}, {16, 0}};
constexpr Threshold kPriceByPaidRespawns[]{{0, 30}, {1, 50}, {2, 80}, {3, 100}, {5, 150}, {6, 200}, {7, 250}};

constexpr Int kBigUnit = 10'000;
constexpr Int kFirstMapMonsterPicture = 10'000;

/// The leader's fields end in "a" and the deputy's in "b".
LeagueOfficer officerFrom(const Value& record, char ending) {
    // The ending selects the officer: the stem "uname" with 'a' reads `unamea`.
    const auto field = [&](std::string stem) { return record[stem + ending]; };
    return {.uname = field("uname").text(),
            .ulv = field("ulv").whole(),
            .ujob = field("ujob").whole(),
            .usex = field("usex").whole(),
            .cname = field("cname").text(),
            .clv = field("clv").whole(),
            .cid = field("cid").whole()};
}

}  // namespace

Int knownBonusRate(Int rate) {
    return rate >= 0 && rate < kBonusRates ? rate : 0;
}

const BonusRate& bonusRate(Int rate) {
    return kRates[knownBonusRate(rate)];
}

std::string leagueName(Int gid) {
    return std::string(BuiltInTables::cfg_influence_name[gid]);
}

std::string formatBigNum(Int amount) {
    // The comparison is strict and the division drops the remainder: 10000 stays "10000", while
    // 10001 becomes "1 (10k)".
    return amount > kBigUnit ? fmt::format("{} (10k)", amount / kBigUnit) : std::to_string(amount);
}

Int respawnPrice(Int vip, Int taken) {
    // At VIP 4 two respawns are free. With one taken the difference is -1 and the next costs
    // nothing; with two taken it is 0 and the next costs 30.
    const Int paid = taken - valueAt(kFreeRespawnsByVip, vip);
    return paid < 0 ? 0 : valueAt(kPriceByPaidRespawns, paid);
}

GroupInfo GroupInfo::from(const Value& record) {
    // A missing `state` stays empty instead of becoming 0, so a caller can tell the two apart,
    // although `rate()` treats both as rate 0.
    return {.gid = record["gid"].whole(),
            .gname = record["gname"].text(),
            .gold = record["gold"].whole(),
            .state = record["state"].wholeIfPresent(),
            .notice = record["notice"].text(),
            .maps = record["maps"].whole(),
            .leader = officerFrom(record, 'a'),
            .deputy = officerFrom(record, 'b')};
}

std::string MapMonster::picture() const {
    // Monster 7 has the picture "res/monster/10007.png".
    return fmt::format("res/monster/{}.png", mid + kFirstMapMonsterPicture);
}

// The record has a gold field for each league, so `ownLeague` 1002 reads `gold1002`. `isover` goes
// by the presence of its field, not by its value.
GroupMap GroupMap::from(const Value& record, Int ownLeague) {
    return {.enabled = record["enabled"].whole() != 0,
            .mname = record["mname"].text(),
            .gid = record["gid"].whole(),
            .vault = record[fmt::format("gold{}", ownLeague)].whole(),
            .isover = record["isover"].present(),
            .nextts = std::max(record["nextts"].whole(), Int{0}),
            .buff = record["buff"].whole(),
            .monster = {record["gname"].text(), record["glv"].whole(), record["temphp"].whole(), record["mid"].whole()},
            .unamea = record["unamea"].text(),
            .unameb = record["unameb"].text()};
}

GroupMember GroupMember::from(const Value& record) {
    return {record["cid"].whole(), record["state"].whole(), record["gmapstate"].whole(), record["gmapbuy"].whole()};
}

ClashInfo ClashInfo::from(const Value& payload) {
    ClashInfo war;
    // The league is read below whether or not it is there, so its presence has to be kept
    // separately.
    war.hasLeague = payload.at(2).present();
    war.league = GroupInfo::from(payload.at(2));
    war.map = GroupMap::from(payload.at(3), war.league.gid);
    for (const PlayerBrief& fighter : payload.at(4).records<PlayerBrief>()) {
        // A monster's map has gid 0, so without the first test a fighter whose gid is 0 would
        // count as a defender.
        const bool defends = !war.map.heldByMonster() && fighter.gid == war.map.gid;
        (defends ? war.defenders : war.attackers).push_back(fighter);
    }
    war.me = GroupMember::from(payload.at(5));
    return war;
}

GroupLogEntry GroupLogEntry::from(const Value& record) {
    return {record["log"].text(), record["ts"].text()};
}

}  // namespace game
