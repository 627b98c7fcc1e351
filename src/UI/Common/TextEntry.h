#pragma once

#include <optional>

#include "Model/MailRecord.h"
#include "UI/UiModule.h"

namespace game {

/// The mail or notice that was typed; nothing, and a toast, when it is longer than the server takes.
inline std::optional<std::string> enteredMessage(const UiModule& owner, const TextField& field) {
    std::string text = field.value();
    if (text.size() <= kLongestMailBytes) return text;
    owner.toast("Du hast zu viele Buchstaben eingegeben.");
    return std::nullopt;
}

}  // namespace game
