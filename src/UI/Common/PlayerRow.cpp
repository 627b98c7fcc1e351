/*
 * Fills the widgets that stand for another player and opens the profile on a tap.
 */
#include "UI/Common/PlayerRow.h"

#include "Model/Portraits.h"
#include "UI/Common/Widgets.h"
#include "UI/Dialog/Competition/PvpDetail.h"

namespace game {

void showLeagueEmblem(Image& emblem, Int gid) {
    emblem.setVisible(gid > 0);
    // Without a league the image is hidden and no texture is loaded.
    if (gid > 0) UICommon::loadExternalTexture(emblem, leagueEmblem(gid));
}

void showPlayerHead(const View& row, const PlayerBrief& player) {
    UICommon::loadExternalTexture(row.image("img_icon"), getUserHeadImg(player.ujob, player.sex));
    UICommon::loadExternalTexture(row.image("icon_job"), getUserJobIcon(player.ujob));
    showLeagueEmblem(row.image("img_grp"), player.gid);
    row.label("lbl_head_lv").setText(player.ulv > 0 ? numbered("Lv.", player.ulv) : "");
}

void bindPlayerHead(const UiModule& owner, const View& row, const PlayerBrief& player, const Page* parent) {
    showPlayerHead(row, player);
    // The uid is copied, so player may go after the call; owner and parent must last as long as
    // the button can be tapped.
    owner.onTap(row["img_icon"], [&owner, uid = player.uid, parent] { openProfile(owner, uid, parent); });
}

void openProfile(const UiModule& owner, Int uid, const Page* parent) {
    // Uids below kFirstHumanUid belong to computer opponents, which get no dialog.
    if (uid < kFirstHumanUid) return owner.toast("NPC hier. Bitte klicke nicht auf mich.");
    owner.showSubDialog<PvpDetail>(parent, uid);
}

std::string taggedName(const PlayerBrief& player) {
    // The NPC mark comes before the guild, so an NPC's cname is not shown.
    if (player.isNpc()) return player.uname + "[NPC]";
    return player.cname.empty() ? player.uname : fmt::format("{}[{}]", player.uname, player.cname);
}

}  // namespace game
