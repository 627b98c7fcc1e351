#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Model/Colors.h"
#include "Model/PlayerBrief.h"

/// The war of the three leagues over the maps.
namespace game {

/// What a league pays each member from its treasury.
struct BonusRate {
    const char* name;
    engine::Color color;
    Int addcoin;
    Int adds;  ///< Essence.
};

inline constexpr Int kBonusRates = 4;
/// The members of the leader's guild get this many bonuses on top, those of the deputy's guild one.
inline constexpr Int kLeadingGuildExtra = 2;
inline constexpr std::size_t kLongestLeagueNoticeBytes = 360;

/// An unknown rate counts as rate 0.
Int knownBonusRate(Int rate);
const BonusRate& bonusRate(Int rate);
std::string leagueName(Int gid);
/// "2 (10k)" for 25000.
std::string formatBigNum(Int amount);
/// The gems that the next respawn costs; 0 while it is free.
Int respawnPrice(Int vip, Int taken);

/// The leader or the deputy leader of a league, with the guild of which they are the master.
struct LeagueOfficer {
    std::string uname;
    Int ulv = 0;
    Int ujob = 0;
    Int usex = 0;
    std::string cname;
    Int clv = 0;
    Int cid = 0;

    bool leadsGuild(Int guild) const { return guild != 0 && guild == cid; }
};

/// One league.
struct GroupInfo {
    Int gid = 0;
    std::string gname;
    Int gold = 0;
    std::optional<Int> state;  ///< The bonus rate.
    std::string notice;
    Int maps = 0;
    LeagueOfficer leader;
    LeagueOfficer deputy;

    const BonusRate& rate() const { return bonusRate(state.value_or(0)); }

    static GroupInfo from(const Value& record);
};

/// The defender of a map that no league holds.
struct MapMonster {
    std::string name;
    Int level = 0;
    Int temphp = 0;
    Int mid = 0;

    std::string picture() const;
};

/// The map over which a league fights.
struct GroupMap {
    bool enabled = false;
    std::string mname;
    Int gid = 0;    ///< The league that holds it.
    Int vault = 0;  ///< Of the player's league.
    bool isover = false;
    Int nextts = 0;  ///< Seconds, never negative.
    Int buff = 0;    ///< The attackers' bonus in percent.
    MapMonster monster;
    std::string unamea;
    std::string unameb;

    bool heldByMonster() const { return gid == 0; }

    static GroupMap from(const Value& record, Int ownLeague);
};

/// The player's own standing.
struct GroupMember {
    Int cid = 0;
    Int state = 0;      ///< The role in the guild.
    Int gmapstate = 0;  ///< Lives left on the map.
    Int gmapbuy = 0;    ///< Respawns taken.

    static GroupMember from(const Value& record);
};

/// The war state.
struct ClashInfo {
    bool hasLeague = false;
    GroupInfo league;
    GroupMap map;
    std::vector<PlayerBrief> attackers;
    /// Empty while the monster holds the map.
    std::vector<PlayerBrief> defenders;
    GroupMember me;

    static ClashInfo from(const Value& payload);
};

struct GroupLogEntry {
    std::string log;
    std::string ts;

    static GroupLogEntry from(const Value& record);
};

}  // namespace game
