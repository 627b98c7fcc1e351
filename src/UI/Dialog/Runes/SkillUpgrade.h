#pragma once

#include "UI/Common/TabPanels.h"
#include "UI/Page.h"

namespace game {

/// The rune workshop: a frame around the tabs `RuneDraw`, `RuneFusion` and `RuneExchange`.
class SkillUpgrade : public Dialog {
public:
    using Dialog::Dialog;
    void onShow();

private:
    enum class Tab { Draw, Fusion, Exchange };
    static constexpr TabPanel<Tab> kTabs[] = {{Tab::Draw, "btn_big_1", "pnl_buy"},
                                              {Tab::Fusion, "btn_big_2", "pnl_upgrade"},
                                              {Tab::Exchange, "btn_big_3", "pnl_exchange"}};

    void create() override;
    void selectTab(Tab chosen);
};

}  // namespace game
