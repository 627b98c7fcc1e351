#pragma once

#include "base/Module.h"
#include "base/Numbers.h"

namespace game {

class Value;

struct TimeOfDay {
    Int hour = 0;
    Int minute = 0;
    Int second = 0;
};

/// The server's time, from the provided `engine::Clock` and the offset measured at login. It outlasts a logout.
class ServerClock : public Module {
public:
    using Module::Module;

    /// The device's Unix time in whole seconds.
    Int deviceTime() const;
    /// The server's Unix time.
    double now() const;
    /// What a clock on the server's wall shows.
    TimeOfDay timeOfDay() const;
    Int hourOfDay() const { return timeOfDay().hour; }

    /// Takes the reply to a "getServerTime" that was sent at that device time. A reply without a time changes nothing.
    void measure(Int sentAt, const Value& reply);

    double timeDiff = 0;        ///< Device clock minus server clock.
    double serverTimeZone = 8;  ///< Hours ahead of UTC.
};

}  // namespace game
