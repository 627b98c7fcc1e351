#pragma once

#include "UI/Common/TabPanels.h"
#include "UI/Page.h"

namespace game {

/// The four elements: a frame around the tabs `ElementPractice`, `ElementResearch` and `ElementExchange`.
class PowerEle : public Dialog {
public:
    using Dialog::Dialog;
    void onShow();

private:
    enum class Mode { Practise, Research, Exchange };
    static constexpr TabPanel<Mode> kTabs[] = {{Mode::Practise, "btn_prac", "pnl_prac"},
                                               {Mode::Research, "btn_research", "pnl_research"},
                                               {Mode::Exchange, "btn_exchange", "pnl_exchange"}};

    void create() override;
    void setMode(Mode chosen) const;
};

}  // namespace game
