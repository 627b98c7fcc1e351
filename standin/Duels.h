#pragma once

#include "standin/Call.h"

namespace standin {

/// The id of a log that is never stored: it is fought whenever it is asked for.
inline constexpr Int kSampleDuel = -1;

/// The log id of today's duel with that friend; 0 when there was none.
Int todaysDuel(Call& call, Int uid);

}  // namespace standin
