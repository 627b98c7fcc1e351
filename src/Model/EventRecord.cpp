/*
 * Turns a server record into an event, writes the countdown line for its banner and derives the
 * name of its dialog from its id.
 */
#include "Model/EventRecord.h"

#include <fmt/core.h>

#include "Model/TimeFormats.h"
#include "base/Value.h"

namespace game {
namespace {

constexpr Int kIdsPerSeries = 10000;
constexpr const char* kBannerCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-";

std::string spanText(Int seconds) {
    return timeFormatMin(static_cast<double>(seconds));
}

}  // namespace

std::string EventRecord::timeLabel(Int now) const {
    if (said == kEventWorldLevel) {
        return actvalue >= kSecondsPerHour ? "" : fmt::format("Aus letzten Belohnungerhalt: {}", spanText(actvalue));
    }
    // The start is inclusive and the end exclusive: at `startts` itself the event counts as open,
    // at `endts` as closed.
    if (now < startts) return fmt::format("Event öffnet in: {}", spanText(startts - now));
    if (now < endts) return fmt::format("Event schließt in: {}", spanText(endts - now));
    return "Event ist geschlossen.";
}

EventRecord EventRecord::from(const Value& record) {
    // One character outside the list, such as a dot or a slash, empties the whole name.
    const std::string imgs = record["imgs"].text();
    return {.said = record["said"].whole(),
            .imgs = imgs.find_first_not_of(kBannerCharacters) == std::string::npos ? imgs : "",
            .vers = record["vers"].whole(),
            .startts = record["startts"].whole(),
            .endts = record["endts"].whole(),
            .timenote = record["timenote"].text(),
            .actvalue = record["actvalue"].whole()};
}

// An id of exactly 20000 still takes the "Activity" prefix, as only larger ones switch to the
// other.
std::string eventDialogName(Int said) {
    if (said <= kIdsPerSeries) return {};
    return fmt::format("{}{}", said > 2 * kIdsPerSeries ? "ActLevel_" : "Activity", said % kIdsPerSeries);
}

}  // namespace game
