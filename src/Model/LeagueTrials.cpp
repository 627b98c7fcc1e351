/*
 * Reads the reply about a league trial and sorts its guilds. `GroupTrial::from` needs the kind
 * first, because element 2 is a single score for a leader trial and is read as a list of guilds
 * otherwise. `DeputyTrial` splits such a list into waiting and finished guilds.
 */
#include "Model/LeagueTrials.h"

#include <algorithm>

#include "base/Value.h"

namespace game {

bool LeaderTrial::leaderFell() const {
    // Half of 3 rounds is 1 in whole numbers, so the challenger needs two wins, and they count
    // only once the trial is over.
    return isover && std::ranges::count(challengerWon, true) > kTrialRounds / 2;
}

LeaderTrial LeaderTrial::from(const Value& record) {
    const bool first = record["result1"].whole() != 0;
    const bool second = record["result2"].whole() != 0;
    const bool over = record["isover"].whole() == 1;
    // Results 1 and 1 give three rounds and three wins, without reading `bount` or `result3`;
    // results 1 and 0 go on to the line below.
    if (over && first == second) return {over, kTrialRounds, {first, second, second}};
    return {over, record["bount"].whole(), {first, second, record["result3"].whole() != 0}};
}

TrialEntry TrialEntry::from(const Value& record) {
    return {.cid = record["cid"].whole(),
            .name = record["name"].text(),
            .ujob = record["ujob"].whole(),
            .sex = record["sex"].whole(),
            .isover = record["isover"].whole() != 0,
            .ts = record["ts"].whole()};
}

DeputyTrial::DeputyTrial(const std::vector<TrialEntry>& entries) {
    // The choice yields the member list itself, not a copy, so the entry lands in it.
    for (const TrialEntry& entry : entries) (entry.isover ? finished : waiting).push_back(entry);
    std::ranges::stable_sort(waiting, std::ranges::less{}, &TrialEntry::ts);
    std::ranges::stable_sort(finished, std::ranges::greater{}, &TrialEntry::ts);
}

GroupTrial GroupTrial::from(const Value& payload) {
    GroupTrial trial;
    trial.kind = TrialKind{payload.at(1).whole()};
    trial.fightsBegun = payload.at(3).whole() == kTrialFightPhase;
    trial.secondsToFights = std::max(payload.at(4).whole(), Int{0});
    const Value& data = payload.at(2);
    // A refused reply takes this branch too.
    if (trial.kind != TrialKind::Leader) {
        trial.entries = data.records<TrialEntry>();
    } else if (trial.fightsBegun && data.present()) {
        trial.rounds = LeaderTrial::from(data);
    }
    return trial;
}

}  // namespace game
