#pragma once

#include "base/Numbers.h"
#include "engine/TextRun.h"

namespace game {

struct ConfigData;

/// What a VIP level adds to the one below, for a dark panel.
engine::TextRuns vipPrivileges(const ConfigData& tables, Int level);

}  // namespace game
