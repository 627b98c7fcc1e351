/*
 * Runs the work with RUVEL_QUIET unset, returns what reached stderr, and sets the variable again
 * if it was set before.
 */
#include "tests/support/CapturedLog.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace game {

std::string logOf(const std::function<void()>& work) {
    const bool wasQuiet = std::getenv("RUVEL_QUIET") != nullptr;
    ::unsetenv("RUVEL_QUIET");
    testing::internal::CaptureStderr();
    // An exception must not leave here, or the capture would stay open and the variable unset.
    EXPECT_NO_THROW(work());
    if (wasQuiet) ::setenv("RUVEL_QUIET", "1", true);
    return testing::internal::GetCapturedStderr();
}

}  // namespace game
