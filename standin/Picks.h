#pragma once

#include "Model/EquipPick.h"
#include "standin/Character.h"

/// Pieces that are used up by smelting or devouring.
namespace standin {

/// Takes the pieces, whose ids are joined by commas, from the character. Refuses what the picker would not offer.
std::vector<EquipRecord> usePicksUp(Character& character, const EquipPick& pick, std::string_view eids);

/// The essence that went into strengthening them.
Int essenceSpentOn(const std::vector<EquipRecord>& pieces);

}  // namespace standin
