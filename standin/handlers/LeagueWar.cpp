/*
 * Plays the league war as a fixed cycle of sample scenes instead of a running battle.
 * getMyGroupInfo moves the caller's looks counter on and thereby selects the scene; the other
 * handlers only read it, so map, trial and order of guilds agree until the next visit. League
 * records are put together on each request from the guild ranking, a stored notice and constants.
 * What really changes is the caller's league, gems and rewards, and the notice, which is shared
 * through the world state.
 */
#include "Model/LeagueWar.h"

#include <algorithm>

#include "Model/ClubRecords.h"
#include "Model/LeagueTrials.h"
#include "standin/Call.h"
#include "standin/Clubs.h"

namespace standin {
namespace {

constexpr const char* kFeature = "leagueWar";
constexpr Int kCountdown = 25 * kMinute;
constexpr Int kSampleRate = 2;
constexpr Int kGoldPerMap = 480'000;
// Indexed by a league's distance from the first one, so league ids must be consecutive and this
// array needs one entry for each.
constexpr Int kMapsHeld[]{5, 12, 3};
constexpr Int kSignUpPhase = 1;

// The state of the map on show, seen from the caller's league: Undefended leaves out the holder's
// fighters, Unchallenged those of the other leagues.
enum class Map { Monster, Contested, Undefended, Unchallenged, Conquered, None };
enum class Trial { DeputySignUp, LeaderSignUp, DeputyRuns, DeputyOver, LeaderRuns, LeaderFell, LeaderHeld, None };

struct Scene {
    Map map;
    Trial trial;
};

/// Each visit shows the next one.
constexpr Scene kScenes[]{{Map::Contested, Trial::DeputySignUp}, {Map::Monster, Trial::LeaderSignUp},
                          {Map::Undefended, Trial::DeputyRuns},  {Map::Unchallenged, Trial::DeputyOver},
                          {Map::Conquered, Trial::LeaderRuns},   {Map::None, Trial::LeaderFell},
                          {Map::Contested, Trial::LeaderHeld},   {Map::Monster, Trial::None}};

const Scene& shownScene(Call& call) {
    // Before the first visit the counter reads 0, which would give the index -1; the lower bound
    // shows the first scene instead. With eight scenes, the ninth look is back at index 0.
    const Int looks = std::max<Int>(call.state(kFeature)["looks"].whole(), 1);
    return kScenes[(looks - 1) % std::ssize(kScenes)];
}

Int ownLeague(const Call& call) {
    // A player who has not chosen a league is treated as a member of the first one, so the pages
    // always have a league to show.
    return call.me.gid != 0 ? call.me.gid : kLeagues.front();
}

/// The records of all clubs in their order of precedence in a league: the caller's leads their own.
Value::List clubsOf(Call& call, Int gid) {
    Value::List clubs = toValue(clubRanking(call)).elements();
    // Stable partitions keep the ranking within each group. If the ranking is A, B, C, with A and
    // C in the league and C the caller's, this step gives A, C, B and the next C, A, B. Clubs of
    // other leagues stay at the end and fill in when the league has fewer than two.
    std::ranges::stable_partition(clubs, [&](const Value& club) { return club["gid"].whole() == gid; });
    if (gid == ownLeague(call)) {
        std::ranges::stable_partition(clubs, [&](const Value& club) { return club["cid"].whole() == call.me.cid; });
        // The leader has lost in this scene, so the caller's guild drops to second place and
        // appears as deputy. The other readers of this order follow suit, including the bonus and
        // the leadership check.
        if (shownScene(call).trial == Trial::LeaderFell) std::swap(clubs.at(0), clubs.at(1));
    }
    return clubs;
}

void addOfficer(Call& call, Value& league, const Value& club, char ending) {
    const Character& master = call.player(club["uid"].whole());
    const Value::Members fields{{"uname", master.uname}, {"ulv", master.ulv},      {"ujob", master.ujob},
                                {"usex", master.sex},    {"cname", club["cname"]}, {"clv", club["clv"]},
                                {"cid", club["cid"]}};
    // The ending tells the two officers apart within one flat record: uname becomes unamea for the
    // leader and unameb for the deputy.
    for (const auto& [stem, value] : fields) league.set(stem + ending, value);
}

Value leagueRecord(Call& call, Int gid) {
    // The gid must be one of kLeagues, as nothing here checks the index. Five maps make 2,400,000
    // gold.
    const Int maps = kMapsHeld[gid - kLeagues.front()];
    const Value notice = call.worldState(kFeature)[std::to_string(gid)];
    Value league = Value::object(
        {{"gid", gid},
         {"gname", leagueName(gid)},
         {"gold", maps * kGoldPerMap},
         {"state", kSampleRate},
         {"maps", maps},
         {"notice", notice.present() ? notice : "Heute Abend stürmen wir den Nebelpass. Holt euren Bonus ab!"}});
    const Value::List clubs = clubsOf(call, gid);
    addOfficer(call, league, clubs.at(0), 'a');
    addOfficer(call, league, clubs.at(1), 'b');
    return league;
}

Int holderOf(const Call& call, Map map) {
    if (map == Map::Monster) return 0;
    // The opponent is the next league, and the last one wraps round to the first, so the caller
    // never faces their own.
    return ownLeague(call) == kLeagues.back() ? kLeagues.front() : ownLeague(call) + 1;
}

Value mapRecord(Call& call, Map map) {
    if (map == Map::None) return Value::object({{"enabled", 0}, {"mname", "Heute wird um keine Karte gekämpft."}});
    Value record = Value::parse(R"({"enabled": 1, "mname": "Nebelpass", "buff": 15,
        "gold1001": 86000, "gold1002": 124000, "gold1003": 9500,
        "gname": "Passwächter", "glv": 70, "temphp": 1840000, "mid": 4})");
    record = with(record, {{"gid", holderOf(call, map)}, {"nextts", kCountdown}});
    if (map != Map::Conquered) return record;
    const Value holder = leagueRecord(call, holderOf(call, map));
    // These fields replace those set above: the fight is over, the countdown drops to 0, and the
    // holding league's two officers are named.
    return with(record, {{"isover", 1}, {"nextts", 0}, {"unamea", holder["unamea"]}, {"unameb", holder["unameb"]}});
}

Value fighters(const Call& call, Map map) {
    Value::List list;
    for (const Character* player : call.players()) {
        // Each side is missing from one scene: the holders when the map is undefended, everyone
        // else when it is unchallenged. On a monster map the holder is 0, and as players without a
        // league are skipped, all league members are listed.
        const Map absentFrom = player->gid == holderOf(call, map) ? Map::Undefended : Map::Unchallenged;
        if (player->gid != 0 && map != absentFrom && map != Map::None) list.push_back(player->brief());
    }
    std::ranges::reverse(list);
    return Value::list(list);
}

Value getMyGroupInfo(Call& call) {
    // The counter must go up before the scene is read, so that all parts of this reply already
    // belong to the new scene.
    addTo(call.state(kFeature), "looks", 1);
    const Map map = shownScene(call).map;
    const Int respawns = call.successesToday("setGroupMapState");
    // gmapstate is one ahead of gmapbuy except in the unchallenged scene, where they are equal.
    // After two respawns the pair is 3 and 2, or 2 and 2 there.
    const Value standing = Value::object({{"cid", call.me.cid},
                                          {"state", standingOf(call.me)["state"].whole()},
                                          {"gmapstate", map == Map::Unchallenged ? respawns : respawns + 1},
                                          {"gmapbuy", respawns}});
    return ok(leagueRecord(call, ownLeague(call)), mapRecord(call, map), fighters(call, map), standing);
}

Value setGroupMapState(Call& call) {
    require(shownScene(call).map != Map::Conquered, "Die Schlacht ist vorbei.");
    // The price depends on the respawns bought earlier today, so the first one is priced with a
    // count of 0.
    const Int price = respawnPrice(call.me.vip, call.successesToday("setGroupMapState"));
    call.pay(kItemGems, price);
    return ok(price);
}

/// The guilds of a deputy trial, of which the first few are out.
Value trialEntries(Int finished) {
    constexpr Int kFirstId = 900;
    Value entries = Value::list();
    // Places below the given number are marked as over: 2 puts out the first two guilds, 0 none,
    // and kLargestWhole all five. Class and sex are merely varied by place, so place 4 gets class
    // 2 and sex 1.
    for (Int place = 0; const char* name : {"Eisenfaust", "Morgenrot", "Nachtwache", "Silberwölfe", "Sturmreiter"}) {
        entries.push(Value::object({{"cid", kFirstId + place},
                                    {"name", name},
                                    {"ujob", place % 3 + 1},
                                    {"sex", place % 2 + 1},
                                    {"isover", place < finished ? 1 : 0},
                                    {"ts", place}}));
        ++place;
    }
    return entries;
}

Value applicants(const Call& call, bool withCaller) {
    Value entries = trialEntries(0);
    // A caller without a guild is entered under their own name, so the entry is not left blank.
    const std::string& name = call.me.cid != 0 ? call.me.cname : call.me.uname;
    if (withCaller) entries.push(Value::object({{"cid", call.me.cid}, {"name", name}}));
    return entries;
}

Value getBattleInfo(Call& call) {
    const auto reply = [](TrialKind kind, const Value& data, Int phase = kTrialFightPhase) {
        return listOf(static_cast<Int>(kind), data, phase, kCountdown);
    };
    const auto rounds = [&](const char* json) { return reply(TrialKind::Leader, Value::parse(json)); };
    switch (shownScene(call).trial) {
        case Trial::DeputySignUp:
            // The caller appears among the applicants only after a successful sign-up today, which
            // is looked up under the command's name.
            return reply(TrialKind::Deputy, applicants(call, call.successesToday("setCidbSign") > 0), kSignUpPhase);
        case Trial::LeaderSignUp: return reply(TrialKind::Leader, Value::list(), kSignUpPhase);
        case Trial::DeputyRuns: return reply(TrialKind::Deputy, trialEntries(2));
        case Trial::DeputyOver: return reply(TrialKind::Deputy, trialEntries(kLargestWhole));
        case Trial::LeaderRuns: return rounds(R"({"isover": 0, "bount": 1, "result1": "0"})");
        // The samples follow a best of three: two rounds with result 1 bring the leader down,
        // while 0, 1, 0 lets the leader hold.
        case Trial::LeaderFell: return rounds(R"({"isover": 1, "bount": 2, "result1": "1", "result2": "1"})");
        case Trial::LeaderHeld:
            return rounds(R"({"isover": 1, "bount": 3, "result1": "0", "result2": "1", "result3": "0"})");
        case Trial::None: break;
    }
    // Reached only by the scene without a trial, which answers with an empty deputy list in the
    // fight phase.
    return reply(TrialKind::Deputy, Value::list());
}

Value signUp(Call& call, const char* command, Int fee) {
    // The command name is the key for the daily limit, so it must match the name under which the
    // handler is registered. Leader and deputy sign-ups are thus limited separately.
    require(call.successesToday(command) == 0, "Du hast dich schon beworben.");
    call.pay(kItemGems, fee);
    return ok(applicants(call, true));
}

Value getGroupCoin(Call& call) {
    require(call.successesToday("getGroupCoin") == 0, "Du hast deinen Bonus heute schon abgeholt.");
    const GroupInfo league = GroupInfo::from(leagueRecord(call, ownLeague(call)));
    // Every player gets one share. The leader's guild adds kLeadingGuildExtra and the deputy's
    // adds one; as the two are different guilds, at most one of these applies. The shown scene
    // counts here too, because it can swap the two.
    Int shares = 1;
    if (league.leader.leadsGuild(call.me.cid)) shares += kLeadingGuildExtra;
    if (league.deputy.leadsGuild(call.me.cid)) ++shares;
    return ok(call.grant(kItemGold, shares * league.rate().addcoin).count,
              call.grant(kItemEssence, shares * league.rate().adds).count);
}

Value getGroupLog(Call&) {
    return ok(Value::parse(R"([
        {"log": "Die Schlacht um den Nebelpass hat begonnen.", "ts": "Heute 20:00"},
        {"log": "Die Bonusrate steht auf Gut.", "ts": "Heute 06:00"},
        {"log": "Unsere Liga hat die Aschefelder erobert und ihre Schatzkammer geleert.", "ts": "Gestern 20:30"}])"));
}

void requireLeadership(Call& call) {
    requireRole(call, kRoleLeader);
    // Leading a guild is not enough: it must also stand first in its league. While the fallen
    // leader's scene is shown, the caller's guild is second and is refused.
    require(clubsOf(call, ownLeague(call)).at(0)["cid"].whole() == call.me.cid, "Das darf nur der Anführer der Liga.");
}

/// The rate is for the next day, which the samples never reach.
Value setGroupState(Call& call) {
    requireLeadership(call);
    return ok();
}

Value setGroupNote(Call& call) {
    requireLeadership(call);
    require(call.text(1).size() <= kLongestLeagueNoticeBytes, "Die Ankündigung ist zu lang.");
    // Kept in the world state by league, so every reader of leagueRecord sees this text in place
    // of the default notice.
    call.worldState(kFeature).set(std::to_string(ownLeague(call)), call.text(1));
    return ok();
}

Value getGroupInfo(Call& call) {
    Value leagues = Value::list();
    for (const Int gid : kLeagues) leagues.push(leagueRecord(call, gid));
    return ok(leagues);
}

Value selectGroup(Call& call) {
    requireRole(call, kRoleLeader);
    // leagueRecord uses the league id to compute an array index, so an unknown one must not be
    // stored in the character.
    require(std::ranges::count(kLeagues, call.whole(2)) > 0, "Diese Liga gibt es nicht.");
    call.me.gid = call.whole(2);
    return ok();
}

}  // namespace

void addLeagueWar(Router& router) {
    router.add("getMyGroupInfo", getMyGroupInfo);
    router.add("setGroupMapState", setGroupMapState);
    router.add("getBattleInfo", getBattleInfo);
    router.add("setCidaSign", [](Call& call) { return signUp(call, "setCidaSign", kLeaderTrialFee); });
    router.add("setCidbSign", [](Call& call) { return signUp(call, "setCidbSign", kDeputyTrialFee); });
    router.add("getGroupCoin", getGroupCoin);
    router.add("getGroupLog", getGroupLog);
    router.add("setGroupState", setGroupState);
    router.add("setGroupNote", setGroupNote);
    router.add("getGroupInfo", getGroupInfo);
    router.add("selectGroup", selectGroup);
}

}  // namespace standin
