/*
 * Keeps clubs as free records in the world state and each membership as a record among the
 * character's states. `clubRanking` joins the two into `Club` snapshots, on which the lookups
 * build, and a changed snapshot has to go back through `store`. The monster fight has no running
 * simulation: damage follows from the time since a member joined and is worked out anew for each
 * record. Weekly counters work in a similar way, being ignored once their week is over.
 */
#include "standin/Clubs.h"

#include <algorithm>

#include "Model/ClubRecords.h"
#include "Model/ClubRules.h"
#include "standin/Call.h"
#include "standin/World.h"

namespace standin {
namespace {

// Names both the world state that holds the clubs and the entry in a character's `states`, so
// changing it would cut saved data off from the code.
constexpr const char* kFeature = "club";
constexpr Int kFirstClubId = 101;
constexpr Int kFreeOpenings = 2;
constexpr Int kBaseCapacity = 18;
constexpr Int kCapacityPerLevel = 2;
constexpr Int kOpeningBlows = 10;
constexpr Int kDaysPerWeek = 7;

// Enough to try the buildings, the shop and the skills on the first day.
constexpr Int kFoundingCapital = 5000;
constexpr Int kWelcomeContribution = 3000;

struct SeededClub {
    const char* name;
    const char* note;
    Int level;
    Int leastPower;
    /// The leader, the vice leader, then the others; 0 is nobody.
    std::array<Int, 5> members;
};

// The order gives the ids: 101, 102 and 103. `registry` and `enrolSeededPlayer` count through the
// rows separately and must agree, so a new row belongs at the end.
constexpr SeededClub kSeededClubs[] = {
    {"Titan", "Jeden Abend um acht: Monsterjagd!", 8, 5000, {10001, 10004, 10007, 10010, 10013}},
    {"Falken", "Anmelden und spenden nicht vergessen.", 5, 1000, {10002, 10008, 10011}},
    {"Arkana", "Neue Gesichter sind willkommen.", 3, 0, {10003, 10006, 10009}},
};

// The buildings follow from the level: level 8 gives a `schoollv` of 14, a `shoplv` of 7 and a
// `bosslv` of 80, and level 1 gives 0, 0 and 10.
Value clubValues(Int cid, const std::string& name, Int level) {
    return Value::object({{"cid", cid},
                          {"cname", name},
                          {"clv", level},
                          {"exp", 0},
                          {"cmoney", kFoundingCapital},
                          {"note", ""},
                          {"zhanli", 0},
                          {"schoollv", 2 * (level - 1)},
                          {"shoplv", level - 1},
                          {"bosslv", 10 * level}});
}

/// The values of all clubs by id; a club keeps its entry when its last member leaves.
Value& registry(Call& call) {
    Value& clubs = call.worldState(kFeature);
    // The seeded clubs are written at the first access, and later calls return what is stored.
    if (clubs.present()) return clubs;
    for (Int cid = kFirstClubId; const SeededClub& seed : kSeededClubs) {
        // A third of what the level needs, so a seeded club starts below its next level.
        const Int exp = ConfigData::cfg_club_lv[seed.level] / 3;
        clubs.set(std::to_string(cid), with(clubValues(cid, seed.name, seed.level),
                                            {{"note", seed.note}, {"zhanli", seed.leastPower}, {"exp", exp}}));
        ++cid;
    }
    return clubs;
}

// Weeks are blocks of seven day numbers: day 13 falls in week 1 and day 14 in week 2.
Int weekOf(Int time) {
    return dayOf(time) / kDaysPerWeek;
}

bool isSeeded(const Character& player) {
    return player.uid < kFirstAccountUid;
}

/// When the member joined the running monster fight; 0 when it has not.
Int joinedAt(const Club& club, const Character& member, Int now) {
    if (!club.monsterRuns(now)) return 0;
    const Int start = club.number("bossstart");
    const Int joined = isSeeded(member) ? start : standingOf(member)["bossts"].whole();
    // `bossts` may be left over from an earlier fight. With a start at 5000, a stored 4000 counts
    // as not joined.
    return joined >= start ? joined : 0;
}

// Tied to the running fight, so that a `buff` left from an earlier one adds nothing.
Int inspirations(const Club& club, const Character& member, Int now) {
    return fightsMonster(club, member, now) ? standingOf(member)["buff"].whole() : 0;
}

}  // namespace

void enrolSeededPlayer(Character& player) {
    for (Int cid = kFirstClubId; const SeededClub& seed : kSeededClubs) {
        const Int seat = std::ranges::find(seed.members, player.uid) - seed.members.begin();
        // `find` gives the end for a player not in the list, which makes `seat` equal to the size.
        // Player 10004 is found at seat 1 of the first club and becomes its vice leader.
        if (seat < std::ssize(seed.members)) {
            enrol(player, cid, seed.name, seat == 0 ? kRoleLeader : seat == 1 ? kRoleVice : kRoleMember);
            // Has to follow `enrol`, which replaces the whole standing.
            editStanding(player).set("clbmoney", 10 * player.ulv);
        }
        ++cid;
    }
}

void enrol(Character& player, Int cid, const std::string& cname, Int role) {
    player.cid = cid;
    player.cname = cname;
    // Assigning a new record wipes whatever a former club left behind, so the contribution must be
    // credited afterwards.
    editStanding(player) = Value::object({{"state", role}, {"pos", player.ujob == kJobWarrior ? kFrontRow : kBackRow}});
    earnContribution(player, kWelcomeContribution);
}

void expel(Character& player) {
    player.cid = 0;
    player.cname.clear();
    player.states.erase(kFeature);
}

const Value& standingOf(const Character& player) {
    // Static because a reference to it is returned.
    static const Value kNone;
    const auto found = player.states.find(kFeature);
    return found == player.states.end() ? kNone : found->second;
}

Value& editStanding(Character& player) {
    // Creates the entry if there is none, so mere reading should go through `standingOf`.
    return player.states[kFeature];
}

void requireRole(const Call& call, Int role) {
    require(call.me.cid != 0, "Du bist in keiner Gilde.");
    // Roles are compared as numbers, so a higher role may do what a lower one may. `Club::toValue`
    // relies on the same order to find the leader.
    require(standingOf(call.me)["state"].whole() >= role, "Dazu fehlt dir die Berechtigung.");
}

double clubSkillBonus(const Character& player, Int line) {
    return player.tables->cfg_club_skill.orBlank(MembershipRecord::from(standingOf(player)).skillOf(line)).svalue;
}

void earnContribution(Character& player, Int points) {
    // `score` is what `payContribution` spends, while `totalscore` is left alone there and keeps
    // the sum earned.
    for (const char* field : {"score", "totalscore"}) addTo(editStanding(player), field, points);
}

void payContribution(Character& player, Int points) {
    require(addTo(editStanding(player), "score", -points) >= 0, "Nicht genug Contrib.");
}

Int Club::capacity() const {
    return kBaseCapacity + kCapacityPerLevel * number("clv");
}

void Club::gainExperience(Int amount) {
    addTo(values, "exp", amount);
    // Surplus experience carries over, and one gain can raise several levels. If two levels needed
    // 100 and 200, a gain of 350 from zero would pass both and leave 50. The level limit is tested
    // first, which keeps the table index in range.
    while (number("clv") < kMaxClubLevel && number("exp") >= ConfigData::cfg_club_lv[number("clv")]) {
        // Must precede the raise, since the cost is that of the level being left.
        addTo(values, "exp", -ConfigData::cfg_club_lv[number("clv")]);
        addTo(values, "clv", 1);
    }
}

void Club::store(Call& call) const {
    registry(call).set(values["cid"].text(), values);
}

Value Club::toValue() const {
    // Needs at least one member. `clubRanking` ensures this by dropping empty clubs. If nobody
    // holds the leader's role, the highest role present stands in.
    const Character& leader =
        *std::ranges::max(members, {}, [](const Character* member) { return standingOf(*member)["state"].whole(); });
    return with(values, {{"count", members.size()},
                         {"maxcount", capacity()},
                         {"gid", leader.gid},
                         {"uid", leader.uid},
                         {"uname", leader.uname},
                         {"ujob", leader.ujob},
                         {"sex", leader.sex}});
}

std::vector<Club> clubRanking(Call& call) {
    std::vector<Club> clubs;
    for (const Value& values : registry(call).elements()) {
        Club club{values, call.players()};
        // The snapshot starts with all players and keeps those whose `cid` matches, so membership
        // is decided by the character alone.
        std::erase_if(club.members, [&](const Character* player) { return player->cid != club.number("cid"); });
        if (!club.members.empty()) clubs.push_back(club);
    }
    // Level decides first and experience only between equal levels; full ties keep the order of
    // the registry.
    std::ranges::stable_sort(clubs, std::greater{},
                             [](const Club& club) { return std::pair(club.number("clv"), club.number("exp")); });
    return clubs;
}

Club clubWithId(Call& call, Int cid) {
    // Searches the ranking, so a stored club without members is refused like an unknown id.
    for (const Club& club : clubRanking(call)) {
        if (club.number("cid") == cid) return club;
    }
    refuse("Diese Gilde gibt es nicht.");
}

Club ownClub(Call& call, Int leastRole) {
    requireRole(call, leastRole);
    return clubWithId(call, call.me.cid);
}

Int foundClub(Call& call, const std::string& name) {
    // Counting entries gives a free id because empty clubs keep theirs: after the three seeded
    // ones comes 104. The club cannot be looked up until somebody is enrolled in it.
    const Int cid = kFirstClubId + registry(call).size();
    Club{clubValues(cid, name, 1)}.store(call);
    return cid;
}

bool fightsMonster(const Club& club, const Character& member, Int now) {
    return joinedAt(club, member, now) != 0;
}

Int monsterDamage(const Club& club, const Character& member, Int now) {
    if (!fightsMonster(club, member, now)) return 0;
    // Someone who joined five minutes ago has struck 10 + 5 = 15 blows. With a power of 1000 and
    // no inspiration that makes 15000.
    const Int blows = kOpeningBlows + (now - joinedAt(club, member, now)) / kMinute;
    return blows * member.power() * (100 + kInspirationPercent * inspirations(club, member, now)) / 100;
}

Value clubRecord(const Club& club, Int now) {
    const Int full = club.monsterRuns(now) ? club.number("bosshp") : 0;
    Int left = full;
    for (const Character* member : club.members) left -= monsterDamage(club, *member, now);
    // With three openings this week `freeboss` is 0 and `buyboss` is 1; with one they are 1 and 0.
    const Int openings = thisWeek(club.values, now)["openings"].whole();
    return with(club.toValue(), {{"bosshp", full},
                                 {"bosstemphp", std::max<Int>(left, 0)},
                                 {"bossleft", std::max<Int>(club.number("bossend") - now, 0)},
                                 {"freeboss", std::max<Int>(kFreeOpenings - openings, 0)},
                                 {"buyboss", std::max<Int>(openings - kFreeOpenings, 0)}});
}

Value membershipRecord(const Club& club, const Character& member, Int now) {
    const Value& standing = standingOf(member);
    // The weekly counters are laid flat over the standing, and the computed values then replace
    // stored ones of the same name, such as a `bossts` from a past fight.
    return with(with(standing, thisWeek(standing, now).members()),
                {{"cid", member.cid},
                 {"signleft", member.successesToday.contains("checkinClub") ? nextReset(now) - now : -1},
                 {"bossts", joinedAt(club, member, now)},
                 {"tempscore", monsterDamage(club, member, now)},
                 {"buff", inspirations(club, member, now)}});
}

Value memberRecord(const Club& club, const Character& member, Int now) {
    return with(with(membershipRecord(club, member, now), member.brief().members()),
                {{"tsleave", now - member.lastSeen}});
}

Value thisWeek(const Value& record, Int now) {
    const Value& counted = record["weekly"];
    // A record from another week is answered with a fresh one that holds just the week number, so
    // no separate reset is needed.
    return counted["week"].whole() == weekOf(now) ? counted : Value::object({{"week", weekOf(now)}});
}

}  // namespace standin
