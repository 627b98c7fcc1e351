/*
 * Keeps timers in a map by id, each with a deadline on the steady clock and the login generation
 * it was made in. The public ways to start one all end in `add`; `update` collects the ids that
 * are due or dropped, sorts them and passes them to `fire`. Working from ids rather than map
 * entries lets a callback add or cancel timers while the round goes on.
 */
#include "base/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "base/ErrorTrap.h"
#include "base/Log.h"
#include "base/LoginGeneration.h"
#include "engine/Clock.h"

namespace game {
namespace {

/// Frame times summed up may miss a deadline by this much.
constexpr double kRoundingSeconds = 1e-6;

/// The first beat after `now` of a rhythm that had one at `due`.
double nextBeat(double due, double interval, double now) {
    if (interval < kRoundingSeconds) return now;
    // With due 10, interval 2 and now 15, floor(2.5) + 1 = 3 beats lead to 16: those at 12 and 14
    // are skipped and the rhythm is kept.
    return due + interval * (std::floor((now + kRoundingSeconds - due) / interval) + 1);
}

}  // namespace

TimerHandle Scheduler::scheduleGlobal(Callback callback, double interval) {
    return add(std::move(callback), interval, std::nullopt);
}

void Scheduler::unscheduleGlobal(TimerHandle handle) {
    // Extracted first, since what the callback captured may cancel other timers as it is destroyed.
    const auto cancelled = timers_.extract(handle.id);
}

TimerHandle Scheduler::performWithDelayGlobal(Callback callback, double delay) {
    return add(std::move(callback), delay, 1);
}

TimerHandle Scheduler::scheduleGlobalWithTime(Tick tick, double interval, Int count, Callback onEnd) {
    auto step = [this, tick = std::move(tick), onEnd = std::move(onEnd), remaining = count]() mutable {
        // Counted down before the tick, so a count of 3 passes 2, 1, 0. The tick has a trap of its
        // own, so an error caught there does not keep `onEnd` from running.
        get<ErrorTrap>().run([&] { tick(--remaining); });
        if (remaining <= 0 && onEnd) onEnd();
    };
    return add(std::move(step), interval, std::max<Int>(count, 1));
}

TimerHandle Scheduler::schedulePreGlobalWithTime(Tick tick, double interval, Int count, Callback onEnd) {
    auto loggedTick = [tick = std::move(tick)](Int remaining) {
        cclog("code0");
        tick(remaining);
    };
    return scheduleGlobalWithTime(std::move(loggedTick), interval, count, std::move(onEnd));
}

void Scheduler::update() {
    const double now = get<engine::Clock>().steadyTime();
    std::vector<std::pair<double, Int>> ready;
    for (const auto& [id, timer] : timers_) {
        // Dropped timers are taken before their time too, so that `fire` can erase them.
        if (timer->due <= now + kRoundingSeconds || isDropped(*timer)) ready.emplace_back(timer->due, id);
    }
    // Timers due at the same moment fire in the order they were made, as ids only grow.
    std::ranges::sort(ready);
    for (const auto& [due, id] : ready) fire(id, now);
}

std::optional<double> Scheduler::secondsToNext() const {
    const double now = get<engine::Clock>().steadyTime();
    std::optional<double> soonest;
    for (const auto& [id, timer] : timers_) {
        const double wait = std::max(0.0, timer->due - now);
        if (!isDropped(*timer)) soonest = std::min(wait, soonest.value_or(wait));
    }
    return soonest;
}

TimerHandle Scheduler::add(Callback callback, double interval, std::optional<Int> firings) {
    // A negative or NaN interval becomes 0.
    const double seconds = interval > 0 ? interval : 0;
    const double due = get<engine::Clock>().steadyTime() + seconds;
    timers_[++lastId_] =
        std::make_shared<Timer>(Timer{std::move(callback), seconds, due, firings, get<LoginGeneration>().current()});
    return {lastId_};
}

void Scheduler::fire(Int id, double now) {
    const auto found = timers_.find(id);
    // An earlier callback of the same round may have cancelled this one.
    if (found == timers_.end()) return;
    // This copy keeps the callback alive while it runs, even if the timer is erased below or
    // cancels itself.
    const std::shared_ptr<Timer> timer = found->second;
    const bool dropped = isDropped(*timer);
    if (dropped || (timer->firingsLeft && --*timer->firingsLeft == 0)) timers_.erase(found);
    if (dropped) return;
    timer->due = nextBeat(timer->due, timer->interval, now);
    get<ErrorTrap>().run(timer->callback);
}

bool Scheduler::isDropped(const Timer& timer) const {
    return get<LoginGeneration>().hasEnded(timer.generation);
}

}  // namespace game
