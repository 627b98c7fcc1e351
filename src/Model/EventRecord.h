#pragma once

#include <string>

#include "base/Numbers.h"

namespace game {

class Value;

inline constexpr Int kEventWorldLevel = 10031;

/// One timed event as the event list shows it.
struct EventRecord {
    Int said = 0;
    std::string imgs;  ///< Names the banner; empty also when the server's text is unfit for a file name.
    Int vers = 0;      ///< The lowest client version that lists the event.
    Int startts = 0;
    Int endts = 0;
    std::string timenote;
    Int actvalue = 0;  ///< Of the world-level event: the seconds since the last claim.

    /// The line on its banner at that device time.
    std::string timeLabel(Int now) const;

    static EventRecord from(const Value& record);
};

/// "Activity21" for 10021 and "ActLevel_2" for 20002; empty for the ids of mere notices.
std::string eventDialogName(Int said);

}  // namespace game
