#pragma once

#include <span>

#include "base/Numbers.h"

namespace game {

/// One step of a price or limit that rises with a count or a level.
struct Threshold {
    Int from;
    Int value;
};

/// The value of the last step that has been reached; below the first step, the first one's.
constexpr Int valueAt(std::span<const Threshold> steps, Int reached) {
    Int value = steps.front().value;
    for (const Threshold& step : steps) {
        if (reached >= step.from) value = step.value;
    }
    return value;
}

}  // namespace game
