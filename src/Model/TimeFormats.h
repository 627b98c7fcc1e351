#pragma once

#include <string>

/// Spans of time as text. Fractions of a second are dropped.
namespace game {

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr int kHoursPerDay = 24;
inline constexpr int kSecondsPerDay = kHoursPerDay * kSecondsPerHour;

/// "01:02:05"
std::string timeFormatNumber(double seconds);
/// "1H 2M 3S"
std::string timeFormat(double seconds);
/// "1D2H 3M ", and "0M" for anything below a minute.
std::string timeFormatMin(double seconds);
/// "2Stunden vorher"
std::string timeAgoStr(double seconds);

}  // namespace game
