#pragma once

#include "UI/Page.h"

namespace game {

/// What the next level of a club skill gives and costs.
class ClubSkillYesNo : public Dialog {
public:
    using Dialog::Dialog;
    /// `sid` is the level learned so far, or 0.
    void onShow(Int line, Int sid);

private:
    void create() override;
    void learn();

    Int line_ = 0;
};

}  // namespace game
