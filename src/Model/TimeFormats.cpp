/*
 * Formats spans of seconds for display. The clock and countdown forms share `Span`, which splits a
 * total into sign, hours, minutes and seconds; the age text picks a single unit instead.
 */
#include "Model/TimeFormats.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

#include "base/Numbers.h"

namespace game {
namespace {

constexpr Int kLongAgoDays = 5;

struct Span {
    explicit Span(double total) : Span(wholePart(total)) {}
    // Splits the absolute value so that the sign appears once: -3725 gives "-", 1, 2 and 5. Hours
    // are not wrapped at a day, so 90000 gives 25.
    explicit Span(Int total)
        : sign(total < 0 ? "-" : ""),
          hours(std::abs(total) / kSecondsPerHour),
          minutes(std::abs(total) % kSecondsPerHour / kSecondsPerMinute),
          seconds(std::abs(total) % kSecondsPerMinute) {}

    std::string sign;
    Int hours;
    Int minutes;
    Int seconds;
};

std::string unlessZero(Int amount, const char* unit) {
    return amount > 0 ? std::to_string(amount) + unit : "";
}

}  // namespace

std::string timeFormatNumber(double seconds) {
    const Span span(seconds);
    return fmt::format("{}{:02}:{:02}:{:02}", span.sign, span.hours, span.minutes, span.seconds);
}

std::string timeFormat(double seconds) {
    const Span span(seconds);
    return span.sign + unlessZero(span.hours, "H ") + unlessZero(span.minutes, "M ") + fmt::format("{}S", span.seconds);
}

std::string timeFormatMin(double seconds) {
    // Also catches negative spans, so the sign can be ignored below and at least one part is not
    // zero.
    if (wholePart(seconds) < kSecondsPerMinute) return "0M";
    const Span span(seconds);
    return unlessZero(span.hours / kHoursPerDay, "D") + unlessZero(span.hours % kHoursPerDay, "H ") +
           unlessZero(span.minutes, "M ");
}

std::string timeAgoStr(double seconds) {
    // An age of zero or less reads as one second.
    const Int age = std::max(wholePart(seconds), Int{1});
    if (age < kSecondsPerMinute) return fmt::format("{}Sekunden bevor", age);
    if (age < kSecondsPerHour) return fmt::format("{}Minuten bevor", age / kSecondsPerMinute);
    if (age < kSecondsPerDay) return fmt::format("{}Stunden vorher", age / kSecondsPerHour);
    if (age < kLongAgoDays * kSecondsPerDay) return fmt::format("{}Tage zuvor", age / kSecondsPerDay);
    // The 5 is written into the text and must follow `kLongAgoDays`.
    return "For 5 T";
}

}  // namespace game
