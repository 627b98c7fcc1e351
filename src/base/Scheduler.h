#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "base/Module.h"
#include "base/Numbers.h"

namespace game {

/// Names a global timer; a default one names none.
struct TimerHandle {
    Int id = 0;

    explicit operator bool() const { return id != 0; }
};

/// The global timers. Their callbacks run inside the error trap, and a logout drops them all. Times are in seconds,
/// and 0 means the next frame.
class Scheduler : public Module {
public:
    using Callback = std::function<void()>;
    using Tick = std::function<void(Int remaining)>;

    using Module::Module;

    /// Repeats without drift; ticks missed in a stall are left out.
    TimerHandle scheduleGlobal(Callback callback, double interval);
    /// A handle of no timer, or of one that is over, is ignored.
    void unscheduleGlobal(TimerHandle handle);
    TimerHandle performWithDelayGlobal(Callback callback, double delay);
    /// Ticks with count - 1 down to 0, at least once, and calls `onEnd` right after the last tick.
    TimerHandle scheduleGlobalWithTime(Tick tick, double interval, Int count, Callback onEnd = {});
    /// The same, with a log line at each tick.
    TimerHandle schedulePreGlobalWithTime(Tick tick, double interval, Int count, Callback onEnd = {});

    /// Once per frame: fires what is due, earliest first. A timer made meanwhile waits for the next call.
    void update();
    /// How long the frame loop may sleep; nothing when there is no timer.
    std::optional<double> secondsToNext() const;

private:
    struct Timer {
        Callback callback;
        double interval;
        double due;
        /// Nothing for a timer without end.
        std::optional<Int> firingsLeft;
        Int generation;
    };

    TimerHandle add(Callback callback, double interval, std::optional<Int> firings);
    void fire(Int id, double now);
    bool isDropped(const Timer& timer) const;

    std::map<Int, std::shared_ptr<Timer>> timers_;
    Int lastId_ = 0;
};

}  // namespace game
