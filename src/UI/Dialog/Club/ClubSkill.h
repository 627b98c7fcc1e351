#pragma once

#include "UI/Page.h"

namespace game {

/// The eight skill lines of the academy.
class ClubSkill : public Dialog {
public:
    using Dialog::Dialog;
    void onShow();

private:
    void create() override;
    void setItemInfo(const View& row, Int line, Int sid) const;
};

}  // namespace game
