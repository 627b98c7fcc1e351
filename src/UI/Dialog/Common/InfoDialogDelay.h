#pragma once

#include "UI/Page.h"

namespace game {

/// A titled message whose pages appear one after the other.
class InfoDialogDelay : public Dialog {
public:
    using Dialog::Dialog;
    /// An interval of 0 means half a second.
    void onShow(const std::string& title, std::vector<TextRuns> pages, Callback onClose = {}, double interval = 0,
                const std::string& buttonText = "Bestätigen");

private:
    void create() override;
    void released() override { stopReveal(); }
    void revealNextPage();
    void stopReveal();

    std::vector<TextRuns> pages_;
    std::size_t nextPage_ = 0;
    Handle<RichText> text_;
    TimerHandle reveal_;
};

}  // namespace game
