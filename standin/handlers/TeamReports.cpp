/*
 * Answers requests for team battle reports from one constant table of sample fights. The list of
 * rounds and the single logs both read that table, so a log shows the same winner as its round.
 */
#include "standin/TeamFights.h"

namespace standin {
namespace {

constexpr Int kOwnSide = 71;
constexpr Int kOtherSide = 72;

struct SampleFight {
    Int bout;
    const char* opponent;
    bool ownSideFirst;
    bool won;
};

/// The third round is a bye. A fight's log has its round as its id.
constexpr SampleFight kFights[]{
    {0, "Sigruns Team", true, true}, {1, "Hagens Team", false, true}, {3, "Brunhilds Team", true, false}};

/// Every report is the same.
Value report(Call& call) {
    const std::string ownTeam = call.me.uname + "s Team";
    Value rounds = Value::list();
    for (const auto& [bout, opponent, ownSideFirst, won] : kFights) {
        // "result" is 1 when the side named first won. In the second fight the own team won but is
        // named second, so it is 0.
        rounds.push(Value::object({{"bout", bout},
                                   {"gid", ownSideFirst ? kOwnSide : kOtherSide},
                                   {"gname", ownSideFirst ? ownTeam : opponent},
                                   {"armname", ownSideFirst ? opponent : ownTeam},
                                   {"result", ownSideFirst == won ? 1 : 0},
                                   {"logid", bout + 1}}));
    }
    return ok(rounds, kOwnSide);
}

Value fightLog(Call& call) {
    for (const SampleFight& fight : kFights) {
        // Rounds count from 0 and ids from 1, so the valid ids are 1, 2 and 4; the bye's 3 is
        // refused.
        if (fight.bout + 1 == call.whole(1)) return ok(sampleFightLog(call, kOwnSide, kOtherSide, fight.won));
    }
    refuse("Diesen Kampfbericht gibt es nicht mehr.");
}

}  // namespace

void addTeamReports(Router& router) {
    router.add("getGvgbattle", report);
    router.add("getGvglog", fightLog);
}

}  // namespace standin
