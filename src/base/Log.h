#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

// The log goes to stderr, unless the environment variable RUVEL_QUIET is set.
// Passwords, session keys and request bodies do not belong in it.

namespace game {

void writeLogLine(std::string_view line);

template <class... Args>
void cclog(fmt::format_string<const Args&...> format, const Args&... args) {
    writeLogLine(fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Logs a text of any length; a long one is cut and says how much is left out.
void safe_print(std::string_view text);

}  // namespace game
