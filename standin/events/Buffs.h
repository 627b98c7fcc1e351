#pragma once

#include "standin/Call.h"

namespace standin {

/// Raises a property for a week.
inline void giveEventBuff(Call& call, const char* name, const char* icon, Int property, double percent) {
    constexpr double kHundredths = 100;
    call.me.buffs.push_back({name, 1, property, percent * kHundredths, icon, call.now + 7 * kDay});
}

}  // namespace standin
