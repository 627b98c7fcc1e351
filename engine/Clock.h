#pragma once

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    /// Seconds since 1970, with a fraction. Jumps when the user sets the time.
    virtual double wallTime() const = 0;
    /// Seconds since some fixed moment; never jumps. Timers run on this.
    virtual double steadyTime() const = 0;
};

class SystemClock final : public Clock {
public:
    double wallTime() const override;
    double steadyTime() const override;
};

/// A clock that moves only when it is told to.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(double wallTimeAtStart) : start_(wallTimeAtStart) {}
    double wallTime() const override { return start_ + elapsed_; }
    double steadyTime() const override { return elapsed_; }
    void advance(double seconds) { elapsed_ += seconds; }

private:
    double start_;
    double elapsed_ = 0;
};

}  // namespace engine
