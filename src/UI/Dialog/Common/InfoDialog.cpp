/*
 * Shows a titled message and runs an optional callback after it is closed.
 */
#include "UI/Dialog/Common/InfoDialog.h"

#include "UI/Common/Widgets.h"

namespace game {

void InfoDialog::create() {
    load("res/ui/dialog-info.json");
}

void InfoDialog::onShow(const std::string& title, const TextRuns& runs, Callback onClose) {
    ui.label("lbl_title").setText(title);
    showText(ui["sv_report"], runs);
    chooseGround(ui.image("pnl_ground"), runs);
    // Wired at each showing, as the callback belongs to that call.
    onTap("btn_close", [this, onClose = std::move(onClose)] {
        close();
        if (onClose) onClose();
    });
}

}  // namespace game
