#pragma once

#include "standin/Vocabulary.h"

namespace standin {

inline constexpr Int kMinute = 60;
inline constexpr Int kHour = 60 * kMinute;
inline constexpr Int kDay = 24 * kHour;

/// The server's offset from UTC.
inline constexpr Int kZoneHours = 1;
/// The hour of server time at which the daily allowances start anew.
inline constexpr Int kResetHour = 6;

/// The number of the game day on which a Unix time falls.
constexpr Int dayOf(Int time) {
    return (time + (kZoneHours - kResetHour) * kHour) / kDay;
}

/// The Unix time of the next daily reset.
constexpr Int nextReset(Int time) {
    return (dayOf(time) + 1) * kDay - (kZoneHours - kResetHour) * kHour;
}

}  // namespace standin
