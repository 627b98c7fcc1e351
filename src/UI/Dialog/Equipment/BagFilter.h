#pragma once

#include "UI/Page.h"

namespace game {

/// Narrows the bag's equipment tab to a slot, a quality or the artifacts.
class BagFilter : public Dialog {
public:
    using Dialog::Dialog;

    void onShow();

private:
    void create() override;
};

}  // namespace game
