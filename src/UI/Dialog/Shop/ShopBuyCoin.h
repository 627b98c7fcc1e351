#pragma once

#include "UI/Page.h"

namespace game {

/// Sells gold for gems, a few times a day.
class ShopBuyCoin : public Dialog {
public:
    using Dialog::Dialog;
    void onShow();

private:
    void create() override;
    void buy(const std::string& command);
};

}  // namespace game
