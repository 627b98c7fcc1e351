#pragma once

#include "UI/Page.h"

namespace game {

/// Switches music and effects at once, and the chat when saved.
class SoundInfo : public Dialog {
public:
    using Dialog::Dialog;
    void onShow();

private:
    void create() override;
    void onToggle(std::string_view row, std::function<void(bool ticked)> apply);
    CheckBox& box(std::string_view row) const;
    void save();
    void cancel();

    // As they were when the dialog was shown.
    bool musicWasOn_ = false;
    bool effectsWereOn_ = false;
};

}  // namespace game
