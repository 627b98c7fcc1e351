#pragma once

#include "base/Numbers.h"

namespace game {

class Value;

/// An item that expires. Item id and expiry together identify it.
struct TimeItem {
    Int itemid = 0;
    Int count = 0;
    Int endts = 0;  ///< The expiry in server time.
    Int buffts = 0;

    bool isUsable() const { return buffts != 0; }
    bool isEventItem() const { return buffts == 1; }
    bool isBuff() const { return isUsable() && !isEventItem(); }

    Value toValue() const;
    static TimeItem from(const Value& record);
};

}  // namespace game
