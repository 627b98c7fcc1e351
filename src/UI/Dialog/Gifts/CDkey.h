#pragma once

#include "UI/Page.h"

namespace game {

/// Redeems a gift code. The field keeps its text between showings.
class CDkey : public Dialog {
public:
    using Dialog::Dialog;
    void onShow() {}

private:
    void create() override;
    void redeem();
};

}  // namespace game
