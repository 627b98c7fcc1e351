#pragma once

#include "base/Numbers.h"

namespace game {

/// In gems, by the quick battles bought today.
Int quickBattlePrice(Int bought);
/// In gems, by the boss challenges bought today.
Int bossChallengePrice(Int bought);

}  // namespace game
