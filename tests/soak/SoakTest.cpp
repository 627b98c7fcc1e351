#include <cstdlib>
#include <filesystem>

#include "Net/Config.h"
#include "UI/GameUI.h"
#include "base/ErrorTrap.h"
#include "standin/World.h"
#include "tests/soak/RandomPlayer.h"
#include "tests/soak/Vandal.h"
#include "tools/drive/HeadlessClient.h"

namespace game {
namespace {

// The default of 500 steps reaches two checks; a run of fewer than 250 steps reaches none.
constexpr int kStepsBetweenChecks = 250;
constexpr double kLongestRest = 120;

// A variable that is set but holds no number gives 0 through atoi, not the fallback.
int setting(const char* variable, int otherwise) {
    const char* text = std::getenv(variable);
    return text ? std::atoi(text) : otherwise;
}

/// Short by default; scripts/soak runs it long.
class Soak : public RandomPlayer {
protected:
    const int steps = setting("RUVEL_SOAK_STEPS", 500);

    void SetUp() override { playAs("veteran"); }

    void TearDown() override {
        if (HasFailure()) std::puts(trail().c_str());
        // Must come before the base's TearDown(), which fails on errors not yet taken. Where
        // errors are not allowed they are left there for it to find.
        const Texts errors = errorsAllowed ? takeErrors() : Texts{};
        if (const char* folder = std::getenv("RUVEL_SHOTS")) report(folder, errors);
        RandomPlayer::TearDown();
    }

    void report(const std::string& folder, const Texts& errors) {
        for (const std::string& page : pagesSeen) std::printf("visited %s\n", page.c_str());
        for (const std::string& error : errors) std::printf("trapped %s\n", error.substr(0, error.find('\n')).c_str());
        std::filesystem::create_directories(folder);
        if (HasFailure()) client().saveScreenshot(fmt::format("{}/soak-{}.png", folder, GetParam()));
    }

    /// Waits for the loop's next request, which stays unanswered, so that every booked fight has been credited.
    bool waitForNextFight() {
        stopFights();
        // Forgets the earlier requests, so that only one sent from now on ends the wait.
        server.forgetSent();
        for (double waited = 0; waited < kLongestRest && server.sent("pve").empty(); waited += 1) wait(1);
        return !server.sent("pve").empty();
    }

    // The counterpart of waitForNextFight(), needed before random steps go on.
    void resumeFights() {
        server.unscript("pve");
        server.answerWith("pve", {});
        settle();
    }
};

TEST_P(Soak, SoundRepliesLeaveNoErrorAndTheLedgersHoldings) {
    for (int count = 1; count <= steps; ++count) {
        step();
        ASSERT_EQ(takeErrors(), Texts{}) << "step " << count;
        ASSERT_EQ(client().missingFiles(), Texts{}) << "step " << count;
        if (count % kStepsBetweenChecks != 0) continue;

        ASSERT_TRUE(returnToGame()) << "step " << count;
        // The holdings are compared while the next fight's request hangs, so no further fight can
        // change them in between.
        ASSERT_TRUE(waitForNextFight()) << "step " << count;
        get<GameUI>().loadUinfo();
        settle();
        expectWealthMatches(*standin->world().find(user().uid));
        ASSERT_FALSE(HasFailure()) << "step " << count;
        resumeFights();
    }
}

TEST_P(Soak, SpoiltRepliesNeitherTrapThePlayerNorEndTheFights) {
    allowMissingFiles();
    errorsAllowed = true;
    // As on a phone: errors are reported without the crash screen.
    get<Config>().isTest = false;
    Vandal vandal(static_cast<std::uint64_t>(GetParam()));
    for (int count = 1; count <= steps; ++count) {
        server.tamper = [&vandal](engine::HttpResult& reply) { return vandal.spoil(reply); };
        step();
        // Tampering covers the random step only; the way back and the checks run on sound replies.
        server.tamper = {};
        if (count % kStepsBetweenChecks != 0) continue;

        // Gives replies held back during earlier steps time to arrive.
        wait(10);
        ASSERT_TRUE(returnToGame()) << "step " << count;
        ASSERT_TRUE(waitForNextFight()) << "step " << count;
        resumeFights();
    }
}

// The end of the range is exclusive: the defaults give Range(1, 5), seeds 1 to 4.
INSTANTIATE_TEST_SUITE_P(Seeds, Soak,
                         testing::Range(setting("RUVEL_SOAK_SEED", 1),
                                        setting("RUVEL_SOAK_SEED", 1) + setting("RUVEL_SOAK_RUNS", 4)),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace game
