#pragma once

#include <optional>

#include "Model/MailRecord.h"
#include "UI/UiModule.h"

namespace game {

/// The mail or notice that was typed; nothing, and a toast, when it is longer than the server takes.
inline std::optional<std::string> enteredMessage(const UiModule& owner, const TextField& field,
                                                 std::size_t mostBytes = kLongestMailBytes) {
    std::string text = field.value();
    if (text.size() <= mostBytes) return text;
    owner.toast("Du hast zu viele Buchstaben eingegeben.");
    return std::nullopt;
}

/// While the field has the keyboard its text is green and the label "lbl_putin" shows.
inline void markWhileTyping(const View& view, const char* field) {
    view.field(field).setEventHandler([view, field](TextField::Event event) {
        constexpr Color kTyping{0, 255, 51};
        const bool typing = event != TextField::Event::Detached && event != TextField::Event::Done;
        view.field(field).setTextColor(typing ? kTyping : UICommon::White);
        view["lbl_putin"].setVisible(typing);
    });
}

}  // namespace game
