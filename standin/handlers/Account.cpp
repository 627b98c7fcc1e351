/*
 * Answers the commands around an account, from login and character creation to guide pages,
 * running sales and buffs. addAccount marks those that need no finished character with
 * kAccountOnly. Among them, createCharacter fills in the class, name and sex, after which it
 * refuses to run again for that character.
 */
#include "standin/Call.h"
#include "standin/Cast.h"
#include "standin/Guides.h"
#include "standin/Names.h"

namespace standin {
namespace {

Value login(Call& call) {
    call.me.returning = true;
    return ok(call.me.uid, call.uinfo());
}

/// Answers with a bare number.
Value createCharacter(Call& call) {
    const Int job = call.whole(1);
    const Int sex = call.whole(3);
    // An existing character, an unknown class or a sex other than 1 or 2 rules the request out
    // before the name is judged, and is answered as Rejected.
    const bool choosable = !call.me.isCreated() && !ConfigData::cfg_jobs[job].empty() && (sex == 1 || sex == 2);
    const NameVerdict verdict = choosable ? judgeName(call, call.text(2)) : NameVerdict::Rejected;
    if (verdict == NameVerdict::Accepted) {
        // These fields change only on acceptance, and they are set before giveStartingKit, which
        // is handed the character. Any other verdict leaves it untouched and goes back as a normal
        // answer.
        call.me.ujob = job;
        call.me.uname = call.text(2);
        call.me.sex = sex;
        giveStartingKit(call.me, call.random);
    }
    return static_cast<Int>(verdict);
}

/// The end times by sale id, as features have put them into the world's state "sales".
Value runningSales(Call& call) {
    return ok(Value::object(call.worldState("sales").members()));
}

Value markGuidePage(Call& call) {
    viewGuide(call.me, call.text(1));
    return ok();
}

// Shared by commands that expect an answer but change nothing here.
Value acknowledge(Call&) {
    return ok();
}

}  // namespace

void addAccount(Router& router) {
    constexpr auto kAccountOnly = Router::Needs::AccountOnly;
    router.add("login", login, kAccountOnly);
    router.add(
        "getServerTime", [](Call& call) { return ok(call.now, kZoneHours); }, kAccountOnly);
    router.add(
        "getUinfo", [](Call& call) { return ok(call.me.uid, call.uinfo()); }, kAccountOnly);
    router.add(
        "getRandName", [](Call& call) { return ok(proposeName(call)); }, kAccountOnly);
    router.add("setUinfo", createCharacter, kAccountOnly);
    router.add("logout", acknowledge, kAccountOnly);
    router.add("logreport", acknowledge, kAccountOnly);
    // From here on kAccountOnly is left out, so the router's default needs apply.
    router.add("checkServiceOpen", acknowledge);
    router.add("getGuideInfo", [](Call& call) { return ok(guideState(call.me)); });
    router.add("viewGuide", markGuidePage);
    router.add("getGiftActivity3", runningSales);
    router.add("getUserBuff", [](Call& call) { return ok(call.me.buffs); });
}

}  // namespace standin
