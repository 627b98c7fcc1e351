#pragma once

#include "UI/Page.h"

namespace game {

/// Sells all plain pieces of one quality.
class BagSellMul : public Dialog {
public:
    using Dialog::Dialog;

    void onShow();

private:
    void create() override;
};

}  // namespace game
