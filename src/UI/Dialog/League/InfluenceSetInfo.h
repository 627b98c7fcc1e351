#pragma once

#include "UI/Page.h"

namespace game {

/// The management of the league that the war screen shows: its bonus rate and its notice.
class InfluenceSetInfo : public Dialog {
public:
    using Dialog::Dialog;

    void onShow();

private:
    void create() override;
    void chooseRate(Int rate);
    void editNotice() const;

    Int curState_ = 0;
};

}  // namespace game
