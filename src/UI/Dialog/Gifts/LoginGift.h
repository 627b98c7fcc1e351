#pragma once

#include "UI/Page.h"

namespace game {

/// Claims the day's reward of the seven-day login gift.
class LoginGift : public Dialog {
public:
    using Dialog::Dialog;
    void onShow(Callback onClose = {});

private:
    void create() override;
    void receive(const Value& gift) const;
};

}  // namespace game
