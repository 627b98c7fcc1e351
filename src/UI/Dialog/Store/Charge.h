#pragma once

#include "UI/Page.h"

namespace game {

/// The gem store: the month card and five packs, paid through the platform's store.
class Charge : public Dialog {
public:
    using Dialog::Dialog;
    void onShow();

private:
    void create() override;
    View packRow(Int number) const { return ui.part(numbered("pnl_buy_", number)); }
};

}  // namespace game
