/*
 * Derives the server's time from the device clock less the offset that measure takes from a reply;
 * until then the offset is 0.
 */
#include "Model/ServerClock.h"

#include "Model/TimeFormats.h"
#include "base/Value.h"
#include "engine/Clock.h"

namespace game {
namespace {

// C++ keeps the sign of a remainder, so -1 % 24 is -1; adding the period turns it into 23.
Int wrapped(Int number, Int period) {
    return (number % period + period) % period;
}

}  // namespace

Int ServerClock::deviceTime() const {
    return floorOf(get<engine::Clock>().wallTime());
}

double ServerClock::now() const {
    return get<engine::Clock>().wallTime() - timeDiff;
}

TimeOfDay ServerClock::timeOfDay() const {
    const Int utc = wrapped(floorOf(now()), kSecondsPerDay);
    return {
        .hour = wrapped(utc / kSecondsPerHour + floorOf(serverTimeZone), kHoursPerDay),
        .minute = utc % kSecondsPerHour / kSecondsPerMinute,
        .second = utc % kSecondsPerMinute,
    };
}

void ServerClock::measure(Int sentAt, const Value& reply) {
    // A refusal carries its message where the time would be.
    const double serverTime = reply.at(2).num();
    if (serverTime <= 0) return;
    // The server's time is matched with the midpoint of the round trip: sent at 100, received at
    // 104 and server time 90 give 12.
    timeDiff = static_cast<double>(sentAt + deviceTime()) / 2 - serverTime;
    if (reply.at(3).present()) serverTimeZone = reply.at(3).num();
}

}  // namespace game
