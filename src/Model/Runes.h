#pragma once

#include "Model/BuiltInTables.h"
#include "Model/EquipSheet.h"

/// The rules of the rune workshop.
namespace game {

struct ConfigData;

inline constexpr Int kRuneCostOnce = 280;
inline constexpr Int kRuneCostTen = 2500;
inline constexpr Int kRuneCostTenFirst = 1500;
inline constexpr Int kRunesPerTenDraw = 10;

inline constexpr Int kRuneSockets = 5;
/// What each rune in the sockets adds to the chance of a fusion.
inline constexpr Int kFusionPercentPerRune = 20;
inline constexpr Int kPiecesPerTopRune = 250;
/// The pieces that a rune costs, by grade.
inline constexpr FixedTable<Int, 4> kRuneExchangeCost{{{2, 50}, {3, 200}, {4, 750}, {5, 2500}}};

constexpr Int singleDrawPrice(Int drawsMade) {
    return drawsMade > 0 ? kRuneCostOnce : 0;
}
constexpr Int tenDrawPrice(Int drawsMade) {
    return drawsMade > 0 ? kRuneCostTen : kRuneCostTenFirst;
}

std::string runePicture(Int job, Int grade);
/// The runes of a class and grade, by the level that their skills need.
std::vector<Int> runesOfGrade(const ConfigData& config, Int job, Int grade);
/// Whether the rune's skill is among the learned ones at the rune's grade or a higher one.
bool isRuneLearned(Int rune, const SkillSet& learned);

}  // namespace game
