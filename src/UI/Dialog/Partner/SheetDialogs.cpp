/*
 * Fills a scroll view with the text that report() returns, computed afresh from the tables and the
 * player's data whenever the dialog is shown.
 */
#include "UI/Dialog/Partner/SheetDialogs.h"

#include "Model/SheetReport.h"
#include "UI/Common/Widgets.h"
#include "UI/Partner/PartnerUI.h"

namespace game {

void SheetDialog::create() {
    load("res/ui/player-detail.json");
    closeOnTap({"btn_close"});
}

void SheetDialog::onShow() {
    showText(ui["scv_attr"], report());
}

TextRuns PlayerDetail::report() const {
    return playerReport(tables(), user());
}

TextRuns PartnerDetail::report() const {
    const PartnerRecord* partner = get<PartnerUI>().curPartner();
    // Without a companion the sheet stays blank.
    return partner ? partnerReport(tables(), user(), *partner) : TextRuns{};
}

}  // namespace game
