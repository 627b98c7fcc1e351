#pragma once

#include "UI/View.h"

namespace game {

/// Springs from a fifth of its size to the whole.
engine::Action poppingUp();
/// Moves sideways, to the right for a positive distance, and comes back.
engine::Action swaying(double distance);

}  // namespace game
