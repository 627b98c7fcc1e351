#pragma once

#include <cstdint>
#include <memory>

namespace engine {

/// Chance for effects and animations; equal seeds give equal sequences. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed);
    ~Random();
    /// A seed that differs from run to run.
    static std::uint64_t freshSeed();

    /// A whole number from low to high, both included; low when high is below it.
    std::int64_t between(std::int64_t low, std::int64_t high);
    /// At least 0 and below 1.
    double unit();

private:
    struct Generator;
    std::unique_ptr<Generator> generator_;
};

}  // namespace engine
