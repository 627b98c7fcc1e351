#pragma once

#include <array>
#include <set>
#include <string_view>

#include "Model/BattleLog.h"
#include "engine/TextRun.h"

/// The sky tower. A floor's id is its difficulty times 1000 plus its number.
namespace game {

struct ConfigData;

inline constexpr Int kTowerDifficulties = 3;
inline constexpr Int kTowerFloors = 13;
inline constexpr Int kFloorIdStep = 1000;
/// In gems.
inline constexpr Int kTowerSkipPrice = 20;
inline constexpr Int kTowerResetVip = 5;

constexpr Int floorId(Int difficulty, Int floor) {
    return difficulty * kFloorIdStep + floor;
}
constexpr Int floorNumber(Int tid) {
    return tid % kFloorIdStep;
}

/// Empty for an unknown difficulty.
std::string_view difficultyName(Int difficulty);
/// The highest floor id that the table has for a difficulty; 0 when it has none.
Int topFloorId(const ConfigData& tables, Int difficulty);

/// A player's progress, and what is used up today.
struct TowerRecord {
    Int pvtleft = -1;  ///< Seconds of cooldown, -1 without one.
    Int refreshnum = 0;
    std::array<Int, kTowerDifficulties> maxtid{};
    std::set<Int> tids;  ///< Challenged or swept today.

    /// The highest floor id open for a challenge; the floors below it are beaten.
    Int highestOpen(Int difficulty) const;
    bool hasOpened(Int difficulty) const { return floorNumber(highestOpen(difficulty)) > 0; }
    /// Whether every open floor has been challenged today.
    bool allDone() const;
    std::vector<Int> sweepable(const ConfigData& tables) const;
    /// In gems, for a player without a VIP level.
    Int sweepPrice(const ConfigData& tables) const;

    static TowerRecord from(const Value& record);
    Value toValue() const;
};

/// What the sweep of one floor brought.
struct TowerSweepEntry {
    Int tid = 0;
    Spoils spoils;

    /// Its page of the sweep report.
    engine::TextRuns page(const ConfigData& tables) const;

    static TowerSweepEntry from(const Value& record);
};

}  // namespace game
