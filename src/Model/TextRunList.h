#pragma once

#include "engine/TextRun.h"

namespace game {

class Value;

/// Rich text that a server sent, as an array of runs or as that array's JSON text. Anything else gives no runs.
engine::TextRuns readTextRunList(const Value& carrier);

}  // namespace game
