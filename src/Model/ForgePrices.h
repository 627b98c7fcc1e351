#pragma once

#include <vector>

#include "Model/ItemStack.h"

/// What the work on equipment costs. A `bonus` is that of the guild skill which lowers the price.
namespace game {

struct ConfigData;

struct StrengthenStep {
    Int gold = 0;
    Int essence = 0;
    Int gainPercent = 0;
};
StrengthenStep nextStrengthening(const ConfigData& config, const EquipRecord& piece, double bonus);

inline constexpr Int kEnchantLevels = 4;
struct EnchantPrice {
    Int gold = 0;
    Int dust = 0;
};
EnchantPrice enchantPrice(const EquipRecord& piece, Int enclv, bool onSale);

inline constexpr Int kAdvancedRerollGems = 50;
Int rerollGold(const ConfigData& config, const EquipRecord& piece);

Int devourGold(const ConfigData& config, const EquipRecord& artifact, const std::vector<EquipRecord>& prey);
Int transferGold(const ConfigData& config, const EquipRecord& source, const EquipRecord& target, double bonus);

struct ArtifactPrice {
    Int reputation = 0;
    Int points = 0;
};
inline constexpr ArtifactPrice kSingleArtifactPrice{2000, 20000};
inline constexpr ArtifactPrice kDoubleArtifactPrice{20000, 20000};

/// The player level from which sockets can be drilled.
inline constexpr Int kDrillingLevel = 20;
/// What the piece's next socket costs: gold for the first, a drill for each other.
ItemStack drillPrice(const EquipRecord& piece);

}  // namespace game
