/*
 * Fights duels between two players and keeps the logs for later viewing. The world state holds the
 * last 30 logs in numbered places, and a new log overwrites the oldest. A duel also notes its
 * number under the rival for the day, where todaysDuel finds it for the friend list.
 */
#include "standin/Duels.h"

#include "standin/Loot.h"
#include "standin/Mailbox.h"

namespace standin {
namespace {

/// The logs take turns in so many places, which keeps the ledger small.
constexpr Int kKeptLogs = 30;
constexpr Int kSampleRival = 10004;

// Log 31 goes to place 1 and so replaces log 1.
std::string placeOf(Int logid) {
    return std::to_string(logid % kKeptLogs);
}

Int keepLog(Call& call, const Value& log) {
    Value& duels = call.worldState("duels");
    // Numbers start at 1, which leaves 0 free to mean that there was no duel.
    const Int logid = addTo(duels, "count", 1);
    duels.set(placeOf(logid), Value::object({{"logid", logid}, {"log", log}}));
    return logid;
}

const Value& storedLog(Call& call, Int logid) {
    const Value& entry = call.worldState("duels")[placeOf(logid)];
    // The place may already hold a newer log, so the number is compared too: asking for log 1
    // fails once log 31 exists.
    require(entry.present() && entry["logid"].whole() == logid, "Diese Kampfaufzeichnung gibt es nicht mehr.");
    return entry["log"];
}

Value fightAgainst(Call& call, const Character& rival) {
    const Fight bout =
        fight({fighterOf(call.me, call.me.pvpskill)}, {fighterOf(rival, rival.pvpskill)}, call.tables, call.random);
    return fightRecord(call, "pvf", bout, {});
}

Value viewLog(Call& call) {
    // The sample is fought afresh on each request and never stored.
    if (call.whole(1) == kSampleDuel) return ok(fightAgainst(call, call.player(kSampleRival))["log"]);
    return ok(storedLog(call, call.whole(1)));
}

Value duel(Call& call) {
    require(call.whole(1) != call.me.uid, "Du kannst dich nicht selbst herausfordern");
    const Character& rival = call.player(call.whole(1));
    const Value record = fightAgainst(call, rival);
    const Int logid = keepLog(call, record["log"]);
    // Noted for the challenger only; a second duel with the same rival that day replaces the
    // number.
    call.dailyState("duels").set(std::to_string(rival.uid), logid);
    return ok(with(record, {{"logid", logid}}));
}

Value mailLog(Call& call) {
    // Called for its check alone, so that no mail goes out for a log already overwritten.
    storedLog(call, call.whole(2));
    sendMail(call.editPlayer(call.whole(1)),
             {.mtype = kMailDuel,
              .mcontent = call.me.uname + " hat Dir die Aufzeichnung eures Duells geschickt.",
              .count = call.whole(2)});
    return ok();
}

}  // namespace

Int todaysDuel(Call& call, Int uid) {
    return call.dailyState("duels").at(uid).whole();
}

void addDuels(Router& router) {
    router.add("pvpFriend", duel);
    router.add("getFriendBattleLog", viewLog);
    router.add("mailToFriendBattleLog", mailLog);
}

}  // namespace standin
