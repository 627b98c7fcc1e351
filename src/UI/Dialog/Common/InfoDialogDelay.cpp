/*
 * Reveals a message page by page. onShow() puts up an empty text and starts a timer, and each tick
 * appends one page to that text and scrolls down to it.
 */
#include "UI/Dialog/Common/InfoDialogDelay.h"

#include "UI/Common/Widgets.h"

namespace game {
namespace {

constexpr double kUsualInterval = 0.5;

}  // namespace

void InfoDialogDelay::create() {
    load("res/ui/dialog-info.json");
}

void InfoDialogDelay::onShow(const std::string& title, std::vector<TextRuns> pages, Callback onClose, double interval,
                             const std::string& buttonText) {
    // An earlier timer must stop before the pages are replaced, or it would reveal the new ones
    // alongside the new timer.
    stopReveal();
    pages_ = std::move(pages);
    nextPage_ = 0;
    ui.label("lbl_title").setText(title);
    ui.button("btn_close").setTitle(buttonText);
    text_ = showText(ui["sv_report"], {});
    if (!pages_.empty()) chooseGround(ui.image("pnl_ground"), pages_.front());
    onTap("btn_close", [this, onClose = std::move(onClose)] {
        close();
        stopReveal();
        if (onClose) onClose();
    });
    reveal_ = get<Scheduler>().scheduleGlobalWithTime([this](Int) { revealNextPage(); },
                                                      interval > 0 ? interval : kUsualInterval, std::ssize(pages_));
}

void InfoDialogDelay::revealNextPage() {
    if (nextPage_ >= pages_.size()) return;
    ScrollView& view = ui.scroll("sv_report");
    fitToText(view, text_->append(pages_[nextPage_++]));
    view.scrollToBottom();
}

void InfoDialogDelay::stopReveal() {
    // The exchange empties the handle, so closing, releasing and showing again do not cancel the
    // same timer twice.
    get<Scheduler>().unscheduleGlobal(std::exchange(reveal_, {}));
}

}  // namespace game
