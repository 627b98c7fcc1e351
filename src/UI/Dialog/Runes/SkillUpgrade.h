#pragma once

#include "UI/Page.h"

namespace game {

/// The rune workshop: a frame around the tabs `RuneDraw`, `RuneFusion` and `RuneExchange`.
class SkillUpgrade : public Dialog {
public:
    using Dialog::Dialog;
    void onShow();

private:
    enum class Tab { Draw, Fusion, Exchange };

    void create() override;
    void selectTab(Tab chosen);
};

}  // namespace game
