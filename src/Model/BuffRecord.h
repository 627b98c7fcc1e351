#pragma once

#include <string>

#include "base/Numbers.h"

namespace game {

class Value;

/// A timed bonus to one property.
struct BuffRecord {
    std::string name;
    Int num = 0;
    Int bpvalue = 0;    ///< The property that it raises.
    double bvalue = 0;  ///< The rise in hundredths of a percent.
    std::string imgs;   ///< The path of its icon, for the resource look-up only.
    Int endts = 0;      ///< The expiry in server time.

    bool isSetBonus() const { return num == 2; }

    Value toValue() const;
    static BuffRecord from(const Value& record);
};

}  // namespace game
