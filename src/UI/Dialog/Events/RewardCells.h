#pragma once

#include "Model/ItemStack.h"

/// How the step ladders picture the rewards of a step. They agree on items and differ on equipment.
namespace game {

struct ConfigData;

struct RewardCell {
    std::string picture;
    std::string name;
    bool glows = false;
};
using RewardCells = std::vector<RewardCell>;

/// Each piece by its level, quality and slot.
RewardCells cellsOfEachPiece(const ConfigData& tables, const std::vector<ItemStack>& rewards);
/// Each piece as the same promised artifact.
RewardCells cellsWithLeggings(const ConfigData& tables, const std::vector<ItemStack>& rewards);
/// All pieces as one parcel in front.
RewardCells cellsWithGearParcel(const ConfigData& tables, const std::vector<ItemStack>& rewards);
/// The pieces of a set as one parcel in front; of the others, an artifact is called one and glows.
RewardCells cellsWithSetParcel(const ConfigData& tables, const std::vector<ItemStack>& rewards);

}  // namespace game
