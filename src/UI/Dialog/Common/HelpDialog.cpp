/*
 * Puts the given text runs into a scroll view, under a close button.
 */
#include "UI/Dialog/Common/HelpDialog.h"

#include "UI/Common/Widgets.h"

namespace game {

void HelpDialog::create() {
    load("res/ui/help-main.json");
    closeOnTap({"btn_close"});
}

void HelpDialog::onShow(const TextRuns& runs) {
    showText(ui["scv_help"], runs);
}

}  // namespace game
