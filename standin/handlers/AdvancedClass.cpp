/*
 * Leads a character from choosing an advanced class through three timed missions to the class
 * itself, and then raises its medal. State "seniorChoice" holds just the chosen class and the
 * starting time; missionsOf works out the progress from the clock at each call. Once advance has
 * set me.senior, choiceOf refuses and raiseMedal is the step that remains.
 */
#include "Model/AdvancedClass.h"

#include <algorithm>

#include "Model/Unlocks.h"
#include "standin/Call.h"

namespace standin {
namespace {

/// The real missions would take weeks, so here they advance with the clock, each done after its seconds.
constexpr MissionCounts kMissionSeconds{60, 120, 180};
constexpr Int kWelcomePotions = 5;

/// `senior` and `since`; absent until a class has been chosen.
Value& choiceOf(Call& call) {
    require(call.me.ulv >= unlock::kSenior, "Freischaltung bei Lv80");
    require(call.me.senior == 0, "Du hast deine Klasse bereits verbessert.");
    return call.state("seniorChoice");
}

SeniorTaskRecord missionsOf(Call& call) {
    const Value& choice = choiceOf(call);
    SeniorTaskRecord record{choice["senior"].whole()};
    for (std::size_t i = 0; i < record.tasks.size(); ++i) {
        // Clamping stops the progress at the target, so a finished mission equals it exactly, as
        // advance requires. Multiplying before dividing keeps partial progress: a target of 10
        // stands at 10 * 30 / 120 = 2 after 30 of 120 seconds.
        const Int seconds = std::clamp<Int>(call.now - choice["since"].whole(), 0, kMissionSeconds[i]);
        record.tasks[i] = kMissionTargets[i] * seconds / kMissionSeconds[i];
    }
    return record;
}

Value advancementState(Call& call) {
    return choiceOf(call).absent() ? listOf(kSeniorChoiceOpen) : ok(missionsOf(call));
}

Value choose(Call& call) {
    const Int row = call.whole(1);
    require(choiceOf(call).absent(), "Du hast bereits gewählt.");
    require(row >= 1 && row <= kSeniorsPerClass, "Diese Klasse gibt es nicht.");
    choiceOf(call) = Value::object({{"senior", seniorOf(call.me.ujob, row)}, {"since", call.now}});
    return ok(missionsOf(call));
}

Value advance(Call& call) {
    const SeniorTaskRecord record = missionsOf(call);
    // A senior of 0 means that no class has been chosen, which finished tasks alone would not
    // reveal.
    require(record.senior != 0 && record.tasks == kMissionTargets, "Erfülle zuerst alle drei Aufgaben.");
    call.me.senior = record.senior;
    return ok(listOf(call.grant(kItemFirstMedal, kWelcomePotions)), record.senior);
}

Value raiseMedal(Call& call) {
    Character& me = call.me;
    const Int sid = call.whole(1);
    require(me.seniorstar < kMaxSeniorStar, "Maximales Level erreicht.");
    require(MedalProgress::of(me.seniorstar, me.seniorexp).complete(), "Mehr verbesserte Medaillen Exp notwendig.");
    // Comparing counts lets a skill be learned as often as the medal lists it: one listed twice
    // and learned once is still open, while an unlisted one fails with 0 > 0.
    require(std::ranges::count(medalSkills(call.tables, me.senior), sid) > std::ranges::count(me.seniorskill, sid),
            "Diese Fähigkeit steht nicht zur Wahl.");
    me.seniorskill.push_back(sid);
    ++me.seniorstar;
    return ok(me.seniorstar, me.power());
}

}  // namespace

void addAdvancedClass(Router& router) {
    router.add("getUserSeniorTask1", advancementState);
    router.add("setSeniorTask", choose);
    router.add("getSeniorTask", advance);
    router.add("upgradeSeniorStar", raiseMedal);
}

}  // namespace standin
