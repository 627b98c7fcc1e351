/*
 * Reads the system clock and the steady clock of the standard library as fractional seconds since
 * their epochs.
 */
#include "engine/Clock.h"

#include <chrono>

namespace engine {

double SystemClock::wallTime() const {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

double SystemClock::steadyTime() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace engine
