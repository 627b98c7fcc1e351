/*
 * Edits the league's notice and, once the server has accepted it, brings the shared war data and
 * the settings dialog up to date.
 */
#include "UI/Dialog/League/InfluenceNotice.h"

#include "UI/Common/TextEntry.h"
#include "UI/Dialog/League/InfluenceSetInfo.h"
#include "UI/League/InfluenceUI.h"

namespace game {

void InfluenceNotice::create() {
    load("res/ui/Influence_notice.json");
    closeOnTap({"btn_close", "btn_close_1"});
    onTap("btn_save", [this] { save(); });
    markWhileTyping(ui, "text_notice");
}

void InfluenceNotice::onShow(const std::string& notice) {
    ui.field("text_notice").setValue(notice);
    ui["lbl_putin"].setVisible(false);
}

void InfluenceNotice::save() {
    // Without an accepted text nothing is sent and the dialog stays open.
    const auto notice = enteredMessage(*this, ui.field("text_notice"), kLongestLeagueNoticeBytes);
    if (!notice) return;
    // Holds its own copy of the text, since the field may have changed before the reply comes.
    const auto adopt = [this, text = *notice](const Payload&) {
        toast("Verändert");
        // Has to come before onShow, which reads the notice from this record.
        get<InfluenceUI>().clashInfo.league.notice = text;
        get<InfluenceSetInfo>().onShow();
        close();
    };
    sendCommand("setGroupNote", onSuccess(adopt), {*notice});
}

}  // namespace game
