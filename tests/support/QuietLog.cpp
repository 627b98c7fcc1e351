#include <gtest/gtest.h>

#include <cstdlib>

namespace game {
namespace {

/// Keeps the game's log out of the test output, unless RUVEL_LOUD is set.
class QuietLog : public testing::Environment {
    void SetUp() override {
        if (!std::getenv("RUVEL_LOUD")) ::setenv("RUVEL_QUIET", "1", true);
    }
};

[[maybe_unused]] const testing::Environment* const kQuietLog = testing::AddGlobalTestEnvironment(new QuietLog);

}  // namespace
}  // namespace game
