#pragma once

#include <optional>

#include "UI/UiModule.h"

namespace game {

/// The server's limit for a mail or a notice.
inline constexpr std::size_t kLongestMessageBytes = 120;

/// What was typed; nothing, and a toast, when it is longer than the server takes.
inline std::optional<std::string> enteredMessage(const UiModule& owner, const TextField& field) {
    std::string text = field.value();
    if (text.size() <= kLongestMessageBytes) return text;
    owner.toast("Du hast zu viele Buchstaben eingegeben.");
    return std::nullopt;
}

}  // namespace game
