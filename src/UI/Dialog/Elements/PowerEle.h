#pragma once

#include "UI/Page.h"

namespace game {

/// The four elements: a frame around the tabs `ElementPractice`, `ElementResearch` and `ElementExchange`.
class PowerEle : public Dialog {
public:
    using Dialog::Dialog;
    void onShow();

private:
    enum class Mode { Practise, Research, Exchange };

    void create() override;
    void setMode(Mode chosen) const;
};

}  // namespace game
