#pragma once

#include "UI/Page.h"

namespace game {

/// A titled, scrolling message.
class InfoDialog : public Dialog {
public:
    using Dialog::Dialog;
    void onShow(const std::string& title, const TextRuns& runs, Callback onClose = {});

private:
    void create() override;
};

}  // namespace game
