#pragma once

#include "Model/ItemStack.h"
#include "UI/View.h"

/// What the pages of several events draw alike.
namespace game {

struct ConfigData;

/// "Gold*500"
std::string rewardCaption(const ConfigData& tables, const ItemStack& reward);
/// Shows an item, a rune, or the piece of a preview with its glow. An unknown one leaves the old picture.
void showRewardPicture(const ConfigData& tables, Image& picture, const ItemStack& reward);

/// Replaces what the panel holds by the runs, at half its height. They bring no blanks, so a gap keeps them apart.
RichText& showRunsApart(Node& panel, const TextRuns& runs);

enum class TierState { Unreached, Claimable, Claimed };
/// The badge of a tier or milestone, 130 by 40.
std::string tierBadge(TierState state);

/// A glow that is there already goes on without a jump.
void setArtifactGlow(Node& picture, bool glowing);

inline constexpr double kHalfFlipSeconds = 0.3;
/// Turns a card over; `showFace` runs when it stands on edge.
engine::Action cardFlip(std::function<void()> showFace);

}  // namespace game
