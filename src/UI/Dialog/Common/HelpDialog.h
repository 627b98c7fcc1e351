#pragma once

#include "UI/Page.h"

namespace game {

/// A scrolling help page on a dark panel.
class HelpDialog : public Dialog {
public:
    using Dialog::Dialog;
    void onShow(const TextRuns& runs);

private:
    void create() override;
};

}  // namespace game
