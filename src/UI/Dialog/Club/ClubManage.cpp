/*
 * Shows the club's minimum power and notice and opens an editor for either. Both edit methods
 * check the leader's permission first and close this menu before the editor opens.
 */
#include "UI/Dialog/Club/ClubManage.h"

#include "Model/ClubState.h"
#include "UI/Club/ClubActions.h"
#include "UI/Dialog/Club/ClubSet.h"
#include "UI/Dialog/Club/ClubSetGongGao.h"

namespace game {

void ClubManage::create() {
    load("res/ui/club-manage.json");
    closeOnTap({"btn_close"});
    onTap("btn_setzhanli", [this] { editMinimumPower(); });
    onTap("btn_setnote", [this] { editNotice(); });
}

void ClubManage::onShow() {
    const auto& club = get<ClubState>().sysclub;
    if (!club) return;
    ui.label("lbl_zhanli").setText(fmt::format("Power fertig {}.", club->zhanli));
    ui.label("lbl_note").setText(club->note);
}

void ClubManage::editMinimumPower() {
    // Checked before close, so a player who is refused keeps the menu open.
    if (!get<ClubActions>().permits(kLeaderOnly)) return;
    close();
    showDialog<ClubSet>(ClubSet::Mode::MinimumPower, get<ClubState>().clubId());
}

void ClubManage::editNotice() {
    if (!get<ClubActions>().permits(kLeaderOnly)) return;
    close();
    // The editor receives the present notice together with the club's id.
    showDialog<ClubSetGongGao>(get<ClubState>().sysclub->note, get<ClubState>().clubId());
}

}  // namespace game
