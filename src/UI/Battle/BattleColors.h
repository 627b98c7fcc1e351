#pragma once

#include "engine/Color.h"

namespace game {

/// Stresses a word in the battle's alerts and reports.
inline constexpr engine::Color kBattlePink{234, 133, 234};

}  // namespace game
