/*
 * Drives the scheduler with a virtual clock, so that timers run without any real waiting. A test
 * sets timers whose callbacks append to a list of notes, moves time on frame by frame, and
 * compares the notes with the expected order. Errors and logouts go through the same context that
 * the scheduler came from.
 */
#include <gmock/gmock.h>

#include "base/ErrorTrap.h"
#include "base/LoginGeneration.h"
#include "base/Scheduler.h"
#include "engine/Clock.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SchedulerTest : public testing::Test {
protected:
    SchedulerTest() { context.provide<engine::Clock>(clock); }

    // The clock moves first and the update follows, so a timer that falls due within a frame's
    // time can fire in that frame.
    void frames(int count, double seconds) {
        for (int i = 0; i < count; ++i) {
            clock.advance(seconds);
            scheduler.update();
        }
    }
    Scheduler::Callback note(const std::string& text) {
        return [this, text] { notes.push_back(text); };
    }
    Scheduler::Tick noteTick() {
        return [this](Int remaining) { notes.push_back(std::to_string(remaining)); };
    }

    engine::VirtualClock clock{0};
    Context context;
    Scheduler& scheduler = context.get<Scheduler>();
    std::vector<std::string> notes;
};

TEST_F(SchedulerTest, DelaysFireOnceInOrderAndNeverInTheFrameThatMadeThem) {
    TimerHandle cancelled;
    scheduler.performWithDelayGlobal(note("late"), 0.5);
    scheduler.performWithDelayGlobal(
        [&] {
            // The handle is captured by reference because it is assigned only after this callback
            // is made. The cancelled timer is due in the same frame, at 0.1, and still must not
            // fire.
            scheduler.unscheduleGlobal(cancelled);
            scheduler.performWithDelayGlobal(note("nested"), 0);
        },
        0);
    cancelled = scheduler.performWithDelayGlobal(note("cancelled"), 0.1);
    scheduler.performWithDelayGlobal(note("early"), 0.2);
    scheduler.unscheduleGlobal({});

    frames(1, 1);
    // One frame passes both due times, 0.2 and 0.5, and the order follows those times rather than
    // the order of the calls. The nested timer has no delay, yet waits for the next frame.
    EXPECT_THAT(notes, ElementsAre("early", "late"));
    frames(3, 1);
    EXPECT_THAT(notes, ElementsAre("early", "late", "nested"));
    EXPECT_EQ(scheduler.secondsToNext(), std::nullopt);
}

TEST_F(SchedulerTest, RepeatsWithoutDriftOrBurst) {
    scheduler.scheduleGlobal(note("tick"), 1);
    frames(6000, 1.0 / 60);
    EXPECT_EQ(notes.size(), 100);
    frames(100, 0.7);
    EXPECT_EQ(notes.size(), 170);

    // A frame of 30.25 seconds gives one tick, not thirty. The time is then 200.25, five short
    // frames make it 200.75, and the next tick is still due on the whole second, 0.25 later.
    frames(1, 30.25);
    frames(5, 0.1);
    EXPECT_EQ(notes.size(), 171);
    EXPECT_NEAR(scheduler.secondsToNext().value(), 0.25, 1e-6);
}

TEST_F(SchedulerTest, CountedTimersCountDownAndThenEnd) {
    scheduler.scheduleGlobalWithTime(noteTick(), 1, 3, note("end"));
    frames(5, 1);
    scheduler.scheduleGlobalWithTime(noteTick(), 1, 0, note("end"));
    frames(5, 1);
    // A count of 3 ticks with 2, 1 and 0 left. A count of 0 still ticks once, with -1, before it
    // ends.
    EXPECT_THAT(notes, ElementsAre("2", "1", "0", "end", "-1", "end"));
}

TEST_F(SchedulerTest, AnErrorIsTrappedAndTheTimerGoesOn) {
    scheduler.scheduleGlobal([] { throw std::runtime_error("broken"); }, 0);
    frames(3, 0.01);
    EXPECT_EQ(context.get<ErrorTrap>().errors().size(), 3);
}

TEST_F(SchedulerTest, LogoutDropsEveryTimerOfThatLogin) {
    // Ends the login from inside a callback, so timers due in that very frame must be dropped too.
    scheduler.performWithDelayGlobal([&] { context.get<LoginGeneration>().end(); }, 0);
    scheduler.performWithDelayGlobal(note("same frame"), 0);
    scheduler.scheduleGlobal(note("repeating"), 1);
    scheduler.schedulePreGlobalWithTime(noteTick(), 1, 1, note("end"));
    frames(3, 0.5);
    EXPECT_THAT(notes, IsEmpty());

    scheduler.performWithDelayGlobal(note("next login"), 0);
    frames(1, 0.5);
    EXPECT_THAT(notes, ElementsAre("next login"));
}

}  // namespace
}  // namespace game
