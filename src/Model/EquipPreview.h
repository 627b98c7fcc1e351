#pragma once

#include "base/Numbers.h"

namespace game {

class Value;

/// A piece that a reward list promises and that does not exist yet.
struct EquipPreview {
    Int eid = 0;     ///< The template, not a piece.
    Int pcount = 0;  ///< The quality.
    Int sock = 0;
    Int advp = 0;
    Int is_suit = 0;  ///< 1 for a piece of a set.

    Value toValue() const;
    static EquipPreview from(const Value& record);
};

}  // namespace game
