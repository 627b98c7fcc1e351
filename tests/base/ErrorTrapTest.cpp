/*
 * Runs failing functions through an error trap and checks what reaches its listener and what it
 * records, then checks how log output treats long texts and control characters. The fixture is
 * itself the listener and notes each report, so a test can compare the reports with the trap's own
 * list of errors.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "base/ErrorTrap.h"
#include "base/Log.h"

namespace game {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Kept out of line so that the function has a stack frame of its own, whose name the report is
// expected to show.
[[gnu::noinline]] void readPastTheEnd() {
    std::vector<int>().at(0) = 1;
}

[[gnu::noinline]] void throwNumber() {
    throw 7;
}

class ErrorTrapTest : public testing::Test, public ErrorTrap::Listener {
protected:
    // Members are initialised before this body runs, so the trap has already been fetched when the
    // listener is provided.
    ErrorTrapTest() { context.provide<Listener>(*this); }

    void onError(const std::string& text, std::optional<bool> showCrash) override {
        reports.push_back(text);
        lastShowCrash = showCrash;
        if (whileReporting) whileReporting();
    }

    Context context;
    ErrorTrap& trap = context.get<ErrorTrap>();
    std::vector<std::string> reports;
    std::optional<bool> lastShowCrash;
    std::function<void()> whileReporting;
};

TEST_F(ErrorTrapTest, ReportsEachDistinctErrorOnceWithItsThrowSite) {
    EXPECT_TRUE(trap.run([] {}));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(trap.run(readPastTheEnd));
    EXPECT_EQ(lastShowCrash, std::nullopt);
    trap.run(throwNumber, false);
    EXPECT_EQ(lastShowCrash, false);

    EXPECT_THAT(reports, ElementsAre(AllOf(HasSubstr("ErrorTrapTest.cpp:"), HasSubstr("readPastTheEnd")),
                                     AllOf(StartsWith("unknown error\n"), HasSubstr("throwNumber"))));
    // The three equal errors and the thrown number are all recorded, though the listener heard of
    // just two.
    EXPECT_EQ(trap.errors().size(), 4);
}

TEST_F(ErrorTrapTest, NeverReentersTheListener) {
    // Reports one error and throws another while the first is still being reported. Both are
    // recorded, which makes three, but neither comes back to the listener.
    whileReporting = [this] {
        trap.report("second");
        throw std::runtime_error("third");
    };
    trap.report("first");
    EXPECT_THAT(reports, ElementsAre(StartsWith("first\n")));
    EXPECT_EQ(trap.errors().size(), 3);
}

TEST(Log, CutsLongTextsAndTakesThemAsData) {
    const bool wasQuiet = std::getenv("RUVEL_QUIET");
    ::unsetenv("RUVEL_QUIET");
    testing::internal::CaptureStderr();
    safe_print("{} %s \x1b[2J");
    safe_print(std::string(1500, 'x'));
    // The escape character becomes a question mark, and 1500 characters are cut to 1024 with the
    // other 476 counted.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "{} %s ?[2J\n" + std::string(1024, 'x') + " ...and more 476bytes\n");
    if (wasQuiet) ::setenv("RUVEL_QUIET", "1", true);
}

}  // namespace
}  // namespace game
