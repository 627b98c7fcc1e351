#pragma once

#include <string>

#include "engine/Color.h"

/// The toasts that announce granted goods.
namespace game {

struct ConfigData;
struct EquipRecord;
struct ItemStack;

struct RewardNotice {
    std::string text;
    engine::Color color;
};

/// The name of its quality, or of the kind of artifact that it is.
std::string qualityWord(const EquipRecord& piece);
/// "Du erhälst: Staub*5" or "Besitz: Lv.35 Blau Ring". Empty for an unknown item, which is not announced.
std::string rewardText(const ConfigData& config, const ItemStack& stack);
/// The same, but an artifact is called one and a piece has its quality's colour.
RewardNotice rewardNotice(const ConfigData& config, const ItemStack& stack);

}  // namespace game
