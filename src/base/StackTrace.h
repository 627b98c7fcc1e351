#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace game {

/// The calls that led to some point, innermost first. Taking one is cheap; names are looked up only by `text`.
class StackTrace {
public:
    static StackTrace here();
    /// Where this thread last threw an exception.
    static StackTrace ofLastThrow();

    /// One line for each call.
    std::string text() const;

private:
    static constexpr std::size_t kMostCalls = 48;

    std::array<std::uintptr_t, kMostCalls> calls_{};
    std::size_t count_ = 0;
};

}  // namespace game
