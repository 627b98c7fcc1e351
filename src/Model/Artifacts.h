#pragma once

#include <vector>

#include "base/Numbers.h"

/// Which artifacts there are, and how they grow.
namespace game {

struct ConfigData;
struct EquipRecord;
struct EquipRow;

/// The code of a slot's single artifact; 0 for an unknown slot.
Int getAdvPros(Int etype);
/// The same for its double artifact.
Int getAdvPros2(Int etype);

/// The experience at which a rank begins, and that at which the next one does.
struct RankBounds {
    Int lo = 0;
    Int hi = 0;
};
RankBounds rankBounds(const EquipRecord& artifact);

/// The experience that devouring these artifacts brings.
Int devourExperience(const std::vector<EquipRecord>& prey);

/// For each slot, the highest template that a player of that level and class may have forged into an artifact.
std::vector<const EquipRow*> artifactTemplates(const ConfigData& config, Int level, Int job);

}  // namespace game
