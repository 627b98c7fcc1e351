#pragma once

#include "UI/Common/TickGroup.h"
#include "UI/Page.h"

namespace game {

/// Chooses the medal skill that comes with the next star.
class SeniorSkillSelect : public Dialog {
public:
    using Dialog::Dialog;
    void onShow();

private:
    void create() override;
    void setItemInfo(const View& row, Int sid);
    void askToUpgrade();
    void onUpgraded(Int sid, const Payload& reply);

    TickGroup ticks_{*this};
};

}  // namespace game
