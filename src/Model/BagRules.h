#pragma once

#include "Model/EquipRecord.h"
#include "Model/Formulas.h"

namespace game {

inline constexpr Int kLargestBag = 200;
inline constexpr Int kBagSlotsPerPurchase = 10;
inline constexpr Int kBagSlotsPrice = 100;  ///< In gems.
/// So much building material makes one piece.
inline constexpr Int kMaterialPerPiece = 10;

/// Whether the piece's level lets a player of that level, or a companion of that player, wear it.
inline bool isWearableAt(const EquipRecord& piece, Int playerLevel) {
    constexpr Int kLevelsAhead = 10;
    return levelDownToStep(piece.lv) <= playerLevel + kLevelsAhead;
}

/// Whether a wearer of that class would gain by the piece; `worn` is null for an empty slot.
inline bool isBetterGear(const ConfigData& config, const EquipRecord& piece, Int job, const EquipRecord* worn) {
    return piece.isJobFit(job) && (!worn || equipCompare(config, piece, *worn));
}

/// Whether the bulk sale of its quality takes the piece.
inline bool isSoldInBulk(const EquipRecord& piece) {
    return !piece.isEquiped() && !piece.isAdvEquip() && !piece.isUpLv() && !piece.isGemEquip() && !piece.isLocked() &&
           !piece.isEnchanted();
}

}  // namespace game
