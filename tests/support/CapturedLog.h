#pragma once

#include <functional>
#include <string>

namespace game {

/// What the client logs while the work runs, though the log is quiet in tests.
std::string logOf(const std::function<void()>& work);

}  // namespace game
