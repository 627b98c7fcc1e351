/*
 * Manages what a player shows of themselves: signature, name and title. Renaming is guarded by a
 * stored time from which it is allowed again, and titles by one ownership rule that serves both
 * the list and the choice.
 */
#include <algorithm>

#include "standin/Call.h"
#include "standin/Names.h"

namespace standin {
namespace {

constexpr Int kRenamePrice = 200;
constexpr Int kRenameCoolDown = kDay;
/// Twenty characters of UTF-8.
constexpr std::size_t kLongestSignature = 80;
/// The titles that a level earns.
constexpr FixedTable<Int, 3> kLevelForTitle{{{1, 10}, {5, 60}, {9, 100}}};

Value signature(Call& call) {
    return ok(call.me.sig);
}

Value setSignature(Call& call) {
    // The limit is in bytes: 80 plain letters fit, but only 40 umlauts.
    require(call.text(1).size() <= kLongestSignature, "Dieser Text ist zu lang.");
    call.me.sig = call.text(1);
    return ok();
}

Int secondsToRename(Call& call) {
    // A player who never renamed has no stored time, which reads as 0 and gives no wait. An hour
    // after a rename, 23 hours remain.
    return std::max<Int>(call.state("nextRename").whole() - call.now, 0);
}

Value renameCoolDown(Call& call) {
    return ok(secondsToRename(call));
}

Value changeName(Call& call) {
    require(secondsToRename(call) == 0, "Du hast deinen Namen erst vor Kurzem geändert.");
    const NameVerdict verdict = judgeName(call, call.text(1));
    // Excess length gets its own message; all other rejections share the next one. Both come
    // before the payment.
    require(verdict != NameVerdict::TooLong, "Dieser Name ist zu lang.");
    require(verdict == NameVerdict::Accepted, "Dieser Name ist ungültig oder schon vergeben.");
    call.pay(kItemGems, kRenamePrice);
    call.me.uname = call.text(1);
    call.state("nextRename") = call.now + kRenameCoolDown;
    return ok();
}

bool ownsTitle(const Character& me, Int chid) {
    // The test for a level above 0 keeps titles without a level rule from going to everyone. Title
    // 5 is owned from level 60, or earlier if it was granted.
    return std::ranges::count(me.titles, chid) > 0 || (kLevelForTitle[chid] > 0 && me.ulv >= kLevelForTitle[chid]);
}

Value ownedTitles(Call& call) {
    Value titles = Value::list();
    for (const auto& [chid, title] : call.tables.cfg_chenghao) {
        // The title being worn is listed even if it is not otherwise owned, matching what
        // wearTitle accepts.
        if (chid == call.me.nowchid || ownsTitle(call.me, chid)) titles.push(Value::object({{"chid", chid}}));
    }
    return ok(titles);
}

Value wearTitle(Call& call) {
    const Int chid = call.whole(1);
    // 0 takes the title off and therefore needs no ownership.
    require(chid == 0 || chid == call.me.nowchid || ownsTitle(call.me, chid), "Diesen Titel besitzt du nicht.");
    call.me.nowchid = chid;
    return ok(chid);
}

}  // namespace

void addProfileCard(Router& router) {
    router.add("getUserSig", signature);
    router.add("setUserSig", setSignature);
    router.add("getRenameTsLeft", renameCoolDown);
    router.add("changeUname", changeName);
    router.add("getAllChenghao", ownedTitles);
    router.add("setChenghao", wearTitle);
}

}  // namespace standin
