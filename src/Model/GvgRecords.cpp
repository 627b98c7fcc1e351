/*
 * Reads team-battle fights and fight logs from server values into plain records. A fight list
 * becomes one slot per round, with gaps left empty. A fight log becomes fighters grouped by side
 * id and sorted once on reading, so that the two side lookups can hand out copies as they are.
 */
#include "Model/GvgRecords.h"

#include <algorithm>

#include "Model/ClubRules.h"
#include "base/Value.h"

namespace game {
namespace {

/// A knockout halves its field each round, so no real one has more.
constexpr Int kMostRounds = 64;

}  // namespace

GvgRoundRecord GvgRoundRecord::from(const Value& record) {
    return {
        .bout = record["bout"].whole(),
        .gid = record["gid"].whole(),
        .gname = record["gname"].text(),
        .armname = record["armname"].text(),
        .firstSideWon = record["result"].whole() == 1,
        .logid = record["logid"].whole(),
    };
}

std::vector<std::optional<GvgRoundRecord>> roundsWithByes(const std::vector<GvgRoundRecord>& fights) {
    std::vector<std::optional<GvgRoundRecord>> rounds;
    for (const GvgRoundRecord& fight : fights) {
        // The bout sizes the vector below, so a negative or huge one is dropped before it can
        // index out of range or force a huge allocation.
        if (fight.bout < 0 || fight.bout >= kMostRounds) continue;
        // Fights in bouts 0 and 3 alone give four slots, with 1 and 2 left empty.
        if (fight.bout >= std::ssize(rounds)) rounds.resize(fight.bout + 1);
        // The first fight of a bout keeps the slot; a later duplicate is ignored.
        if (!rounds[fight.bout]) rounds[fight.bout] = fight;
    }
    return rounds;
}

GvgFighter GvgFighter::from(const Value& record) {
    return {
        .uid = record["uid"].whole(),
        .name = record["name"].text(),
        .kill = record["kill"].whole(),
        .score = record["score"].whole(),
        .inBackRow = record["pos"].whole() == kBackRow,
    };
}

std::vector<GvgFighter> GvgLogRecord::fightersOf(Int side) const {
    const auto found = log.find(side);
    return found == log.end() ? std::vector<GvgFighter>{} : found->second;
}

// Takes the lowest side id that differs from `side`, so an id that is not in the log yields the
// first side's fighters.
std::vector<GvgFighter> GvgLogRecord::opponentsOf(Int side) const {
    for (const auto& [id, fighters] : log) {
        if (id != side) return fighters;
    }
    return {};
}

GvgLogRecord GvgLogRecord::from(const Value& record) {
    GvgLogRecord fight{.win = record["win"].whole()};
    for (const auto& [side, slots] : record["log"].members()) {
        std::vector<GvgFighter>& fighters = fight.log[toint(side)] = slots.records<GvgFighter>();
        // Pairs compare kills before score: 3 kills with score 10 stand before 2 kills with score
        // 90. Full ties keep the order of the record.
        std::ranges::stable_sort(fighters, std::greater<>(),
                                 [](const GvgFighter& fighter) { return std::pair(fighter.kill, fighter.score); });
    }
    return fight;
}

}  // namespace game
