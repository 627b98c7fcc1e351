/*
 * Edits the notice of a club. The dialog opens with the current text, and saving sends the entered
 * text with the club id that onShow() stored.
 */
#include "UI/Dialog/Club/ClubSetGongGao.h"

#include "UI/Club/ClubActions.h"
#include "UI/Club/ClubMember.h"
#include "UI/Common/TextEntry.h"

namespace game {

void ClubSetGongGao::create() {
    load("res/ui/club-setGongGao.json");
    closeOnTap({"btn_close"});
    onTap("btn_setnote", [this] { save(); });
    markWhileTyping(ui, "TextField_29");
}

void ClubSetGongGao::onShow(const std::string& notice, Int cid) {
    cid_ = cid;
    ui.field("TextField_29").setValue(notice);
    ui["lbl_putin"].setVisible(false);
}

void ClubSetGongGao::save() {
    const auto notice = enteredMessage(*this, ui.field("TextField_29"));
    // The id is 0 until onShow() sets it; nothing is sent then.
    if (!notice || cid_ == 0) return;
    get<ClubActions>().perform(
        {.command = "setClubNote", .doneText = "Verändert"},
        {{*notice, cid_}, [this](const Payload&) { close(); }, [this] { get<ClubMember>().refreshUI(); }});
}

}  // namespace game
