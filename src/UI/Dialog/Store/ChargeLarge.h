#pragma once

#include "UI/Page.h"

namespace game {

/// The purchase of a typed amount.
class ChargeLarge : public Dialog {
public:
    using Dialog::Dialog;
    void onShow() {}

private:
    void create() override;
};

}  // namespace game
