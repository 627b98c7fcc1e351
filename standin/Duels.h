#pragma once

#include "standin/Call.h"

namespace standin {

/// The log id of today's duel with that friend; 0 when there was none.
Int todaysDuel(Call& call, Int uid);

}  // namespace standin
