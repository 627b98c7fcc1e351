#pragma once

#include "UI/UiModule.h"

namespace game {

/// Leads to the place where a daily task is done, and calls `leave` before it gets there. A player who is stopped at
/// a gate is told why and stays, except on the way to the guild.
void goToTask(const UiModule& game, Int tid, const Callback& leave);

}  // namespace game
