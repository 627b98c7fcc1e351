/*
 * Stages a club war that follows a fixed script. Each getCvcInfo adds one to a counter of looks,
 * which selects the phase; the other commands read the phase without moving it on. The counter,
 * the registered club, the last roll and the confirmed bonuses share one state object, which the
 * closing phase resets. The opponents come from a fixed list that shrinks from stage to stage.
 */
#include "Model/ClubWar.h"

#include <algorithm>

#include "Model/ClubRules.h"
#include "Model/PlayerBrief.h"
#include "standin/Call.h"
#include "standin/Clubs.h"
#include "standin/TeamFights.h"

namespace standin {
namespace {

constexpr const char* kFeature = "clubWar";
constexpr Int kCountdown = 45 * kMinute;
constexpr Int kLargestBonus = 20;
constexpr Int kWinningSide = 1;
constexpr Int kLosingSide = 2;

struct Phase {
    WarState state;
    /// The registered clubs, or the stage.
    Int number = 0;
    // Present only in phases that consist of a notice; it selects the short answer in getCvcInfo.
    const char* text = nullptr;
};

/// Each look at the war shows the next of these.
constexpr Phase kPhases[] = {
    {WarState::Registration, 9},
    {WarState::Registration, 14},
    {WarState::Registration, 32},
    {WarState::Running, 1},
    {WarState::Running, 2},
    {WarState::Running, 3},
    {WarState::Running, 4},
    {WarState::Running, 5},
    {WarState::Running, kLastWarStage},
    {WarState::Closed, 0, "Der Gildenkrieg ist für diese Woche vorbei."},
    {WarState::Announced, 0, "Die Anmeldung beginnt in Kürze."},
};

constexpr std::array kRivals{"Wölfe", "Orkan",  "Phönix", "Bären",  "Nebel",  "Raben",  "Donner", "Luchse",
                             "Glut",  "Greife", "Frost",  "Vipern", "Eichen", "Sterne", "Keiler", "Zenit"};

const Phase& shownPhase(Call& call) {
    // Before the first look the counter is 0, and the lower bound makes that the first phase.
    const Int looks = std::max<Int>(call.state(kFeature)["looks"].whole(), 1);
    // The eleven phases repeat: look 1 gives index 0, look 11 index 10 and look 12 index 0 again.
    return kPhases[(looks - 1) % std::ssize(kPhases)];
}

Value getCvcInfo(Call& call) {
    Value& war = call.state(kFeature);
    // Counted before the phase is read, so that this very look shows the next one.
    const Int looks = addTo(war, "looks", 1);
    const Phase& phase = shownPhase(call);
    if (phase.text) {
        // Drops the registration, the roll and the bonuses but keeps the counter. Without it the
        // next look would start over at the first phase, and the announcement would never appear.
        war = Value::object({{"looks", looks}});
        return listOf(static_cast<Int>(phase.state), phase.text);
    }
    // The club's number is compared, so a player who has changed clubs no longer takes part. The
    // test for zero keeps out players without a club while nobody is registered.
    const bool takesPart = call.me.cid != 0 && war["registered"].whole() == call.me.cid;
    const WarState forEntrants = phase.state == WarState::Running ? WarState::RunningInspirable : WarState::Registered;
    const Int seconds = phase.number == kLastWarStage ? 0 : kCountdown;
    return listOf(static_cast<Int>(takesPart ? forEntrants : phase.state), phase.number, seconds, war["damage"].whole(),
                  war["hp"].whole());
}

Value joinCvc(Call& call) {
    requireRole(call, 0);
    require(shownPhase(call).state == WarState::Registration, "Die Anmeldung ist geschlossen.");
    call.state(kFeature).set("registered", call.me.cid);
    return ok();
}

/// The clubs of a stage; the caller's own is the first.
Value::List entrants(const Call& call, Int stage) {
    constexpr Int kFinalists = 2;
    // Sixteen clubs stand in stages 1 and 2, then 8, 4 and 2, and never fewer than two. The lower
    // bound of the clamp prevents a negative shift at stage 0 or 1.
    const Int count = std::max(std::ssize(kRivals) >> std::clamp<Int>(stage - 2, 0, kLastWarStage), kFinalists);
    Value::List clubs;
    for (Int seat = 0; seat < count; ++seat) {
        // The caller's club replaces the first name of the list; without a club that name stays.
        const bool own = seat == 0 && call.me.cid != 0;
        clubs.push_back(Value::object({{"name", own ? call.me.cname : kRivals.at(seat)},
                                       {"cid", own ? call.me.cid : seat + 1},
                                       {"week", 1},
                                       {"gid", seat}}));
    }
    return clubs;
}

Value getNowCvcList(Call& call) {
    const Value::List clubs = entrants(call, shownPhase(call).number);
    const Int fights = std::ssize(clubs) / 2;
    Value results = Value::list();
    for (Int fight = 0; fight < fights; ++fight) {
        // The first half meets the second: with 8 clubs, seat 0 meets seat 4 and seat 1 meets seat
        // 5. The next stage keeps the front seats 0 to 3, so the first club of each pair has to be
        // the one that goes on.
        results.push(Value::object({{"cname", clubs[fight]["name"]},
                                    {"armname", clubs[fights + fight]["name"]},
                                    {"result", 1},
                                    {"logid", fight + 1},
                                    {"cbid", kWinningSide}}));
    }
    return ok(results);
}

Value getCvclog(Call& call) {
    return ok(sampleFightLog(call, kWinningSide, kLosingSide, true));
}

/// A roll is for one of the two bonuses.
Value addBuffForCvcbattle(Call& call) {
    requireRole(call, 0);
    call.pay(kItemGems, kWarInspirationPrice);
    const Value roll =
        Value::object({{call.random.chance(0.5) ? "damage" : "hp", call.random.between(1, kLargestBonus)}});
    // Kept apart from the confirmed bonuses, which stay in force until the player accepts. Another
    // roll replaces this one.
    call.state(kFeature).set("roll", roll);
    return ok(roll["damage"].whole(), roll["hp"].whole());
}

Value checkBuffForCvcbattle(Call& call) {
    Value& war = call.state(kFeature);
    // Only the rolled bonus is overwritten. With 7 hp confirmed, a roll of 12 damage leaves both;
    // a later roll of 5 damage replaces the 12 and is not added to it.
    war = with(war, war["roll"].members());
    return ok(war["damage"].whole(), war["hp"].whole());
}

}  // namespace

void addClubWar(Router& router) {
    router.add("getCvcInfo", getCvcInfo);
    router.add("joinCvc", joinCvc);
    router.add("getNowCvcList", getNowCvcList);
    router.add("getNextCvcList", [](Call& call) { return ok(entrants(call, shownPhase(call).number + 1)); });
    router.add("getCvclog", getCvclog);
    router.add("addBuffForCvcbattle", addBuffForCvcbattle);
    router.add("checkBuffForCvcbattle", checkBuffForCvcbattle);
}

}  // namespace standin
