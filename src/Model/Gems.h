#pragma once

#include "Model/Ids.h"
#include "Model/PropTable.h"

namespace game {

/// Whether the item is a stone for a socket.
constexpr bool isGemId(Int itemid) {
    return itemid >= gemId(kPropStrength, 1) && itemid <= gemId(kPropStamina, kMaxGemLevel) && gemLevel(itemid) >= 1 &&
           gemLevel(itemid) <= kMaxGemLevel;
}

/// Element 2 of the reply to a gem upgrade.
inline constexpr Int kGemUpgraded = 1;
inline constexpr Int kGemUpgradeFailed = 2;

}  // namespace game
