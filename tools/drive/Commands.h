#pragma once

#include <string>

#include "base/Value.h"

namespace game {

class HeadlessClient;

/// Carries out one line of `drive` and gives its answer, with "ok" false and an "error" when it failed.
Value answerCommand(HeadlessClient& client, const std::string& line);

}  // namespace game
