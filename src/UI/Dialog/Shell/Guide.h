#pragma once

#include "UI/Page.h"

namespace game {

/// One page of the tutorial.
class Guide : public Dialog {
public:
    using Dialog::Dialog;
    void onShow(std::string_view key);

private:
    void create() override;
    TextRuns getGuideTextByType(std::string_view key) const;
    void fitTo(double textHeight);
};

}  // namespace game
