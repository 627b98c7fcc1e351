#pragma once

#include "UI/View.h"

namespace game {

/// Frames 1 to `frames` of the sheet "res/effects/<sheet>.plist". A frame's name is the prefix, its number padded
/// with zeros to `digits`, and ".png".
struct FrameAnimation {
    const char* sheet;
    const char* prefix;
    int digits;
    int frames;
    double framesPerSecond;
    double scale = 1;
};

inline constexpr FrameAnimation kArtifactGlow{"main-equip", "_", 3, 25, 12, 0.9};
inline constexpr FrameAnimation kDoubleArtifactGlow{"main-equip3", "adv3_", 3, 30, 12, 1.1};

namespace UICommon {

/// Adds an additively drawn sprite at the parent's centre. With `repeats` 0 it loops; otherwise it plays that often
/// and removes itself.
Image& createAnimation(Node& parent, const FrameAnimation& animation, int repeats = 0);

}  // namespace UICommon

/// Puts the looping sparkle that says "new" on a badge.
void addNewSparkle(Node& badge);

/// Fades out and in again, without end.
engine::Action blinking(double secondsEachWay);

}  // namespace game
