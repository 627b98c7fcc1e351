/*
 * Keeps the sign-up, the team and the phase of a character's contest in the state "teamBattle". No
 * phase is stored: stateOf derives it from the clock and the leader's uid, and the commands check
 * it before they change anything. Signing up and building a team write the same entry and differ
 * in who leads and in the price.
 */
#include <algorithm>

#include "Model/GvgTeam.h"
#include "Model/Unlocks.h"
#include "standin/TeamFights.h"

// Each character has a contest of their own, which starts when they sign up or build a team: after a minute the teams
// are drawn, after five they fight for a minute, and then the next sign-up is open.
namespace standin {
namespace {

constexpr Int kDrawAfter = kMinute;
constexpr Int kFightAfter = 5 * kMinute;
constexpr Int kOverAfter = 6 * kMinute;
constexpr Int kChampionReward = 13;

Value& entryOf(Call& call) {
    return call.state("teamBattle");
}

Int secondsSinceEntry(Call& call) {
    return call.now - entryOf(call)["since"].whole();
}

// The order of the checks matters. An entry without leadership is SignedUp after 30 seconds,
// Member after 90 and Fighting after 310. A leader is Leader from the first second, but still
// Fighting once the fight starts. From 360 seconds on the old entry counts as none, though it
// stays stored until the next one replaces it.
GvgState stateOf(Call& call) {
    const Int seconds = secondsSinceEntry(call);
    if (entryOf(call).absent() || seconds >= kOverAfter) return GvgState::NotSignedUp;
    if (seconds >= kFightAfter) return GvgState::Fighting;
    if (entryOf(call)["uid"].whole() == call.me.uid) return GvgState::Leader;
    return seconds >= kDrawAfter ? GvgState::Member : GvgState::SignedUp;
}

std::vector<Int> memberIds(Call& call) {
    return splitWholes(entryOf(call)["members"].text());
}

Value roster(Call& call) {
    Value members = Value::list();
    for (const Int uid : memberIds(call)) members.push(call.player(uid).brief());
    return members;
}

Value teamRecord(Call& call) {
    return Value::object({{"uid", entryOf(call)["uid"]}, {"opt", entryOf(call)["opt"]}});
}

Value standing(Call& call) {
    const GvgState state = stateOf(call);
    const Int code = static_cast<Int>(state);
    if (state == GvgState::Fighting) return listOf(code, "Die Teams kämpfen gerade. Gleich geht es weiter!");
    // Counts down to the fight: 90 seconds after entry 210 are left. Without an entry the full 300
    // are shown.
    const Int secondsLeft = kFightAfter - (state == GvgState::NotSignedUp ? 0 : secondsSinceEntry(call));
    if (hasTeam(state)) return listOf(code, roster(call), teamRecord(call), secondsLeft);
    return listOf(code, secondsLeft, kChampionReward);
}

// The character comes first, then other humans in their given order until the team is full; if
// there are too few, the team stays smaller. "opt" counts the replacements made.
void enter(Call& call, Int leader) {
    require(stateOf(call) == GvgState::NotSignedUp, "Du bist schon angemeldet.");
    require(call.me.power() >= unlock::kTeamBattlePower, "Du bist noch nicht stark genug.");
    std::vector<Int> members{call.me.uid};
    for (const Character* player : otherHumans(call)) {
        if (std::ssize(members) < kTeamSize) members.push_back(player->uid);
    }
    entryOf(call) = Value::object({{"since", call.now}, {"uid", leader}, {"opt", 0}, {"members", joinWholes(members)}});
}

Value signUp(Call& call) {
    // Needs at least one other human. The leader is the one whom enter adds first after the
    // character.
    enter(call, otherHumans(call).front()->uid);
    return ok();
}

Value withdraw(Call& call) {
    // A leader cannot withdraw, since stateOf never gives SignedUp for them.
    require(stateOf(call) == GvgState::SignedUp, "Die Teams sind schon ausgelost.");
    entryOf(call) = {};
    return ok();
}

Value buildTeam(Call& call) {
    enter(call, call.me.uid);
    call.pay(kItemGems, kTeamPrice);
    return ok(roster(call), teamRecord(call));
}

Value replaceMember(Call& call) {
    require(stateOf(call) == GvgState::Leader, "Das kann nur der Anführer vor dem Kampf.");
    std::vector<Int> members = memberIds(call);
    const auto leaving = std::ranges::find(members, call.whole(1));
    require(leaving != members.end() && *leaving != call.me.uid, "Dieses Mitglied lässt sich nicht tauschen.");
    std::vector<const Character*> bench = otherHumans(call);
    // The member who leaves is still in the list here, so they cannot be drawn as their own
    // replacement.
    std::erase_if(bench, [&members](const Character* player) { return std::ranges::count(members, player->uid) > 0; });
    *leaving = bench.at(call.random.between(0, std::ssize(bench) - 1))->uid;

    // The price uses the count before it is raised, so the first replacement is priced at 0
    // earlier ones.
    call.pay(kItemGems, replacementPrice(entryOf(call)["opt"].whole()));
    addTo(entryOf(call), "opt", 1);
    entryOf(call).set("members", joinWholes(members));
    return ok(roster(call), teamRecord(call));
}

}  // namespace

void addTeamBattle(Router& router) {
    router.add("getMygvg", standing);
    router.add("joinGvg", signUp);
    router.add("cancelGvg", withdraw);
    router.add("createGvg", buildTeam);
    router.add("delGvg", replaceMember);
}

}  // namespace standin
