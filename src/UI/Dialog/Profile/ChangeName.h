#pragma once

#include "UI/Page.h"

namespace game {

/// Takes a new character name once the cool-down has run out.
class ChangeName : public Dialog {
public:
    using Dialog::Dialog;
    void onShow();

private:
    void create() override;
    void showCoolDown() const;
    void ask() const;

    Int secondsLeft_ = 0;
};

}  // namespace game
