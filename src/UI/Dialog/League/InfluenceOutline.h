#pragma once

#include "UI/Page.h"

namespace game {

/// The leagues, ranked by the maps that they hold.
class InfluenceOutline : public Dialog {
public:
    using Dialog::Dialog;

    void onShow();

private:
    void create() override;
};

}  // namespace game
