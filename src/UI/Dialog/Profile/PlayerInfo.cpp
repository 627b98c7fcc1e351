/*
 * Fills the profile card from the player's local data at each showing. The signature is the
 * exception: it is either handed in by the caller or fetched from the server. The buttons for
 * name, signature and title close the card before opening their dialog, while the VIP dialog opens
 * with the card left in place.
 */
#include "UI/Dialog/Profile/PlayerInfo.h"

#include "Model/ConfigRows.h"
#include "Model/Portraits.h"
#include "Model/Quality.h"
#include "Model/User.h"
#include "UI/Common/Widgets.h"

namespace game {
namespace {

constexpr Color kNoTitle{250, 200, 3};

}  // namespace

void PlayerInfo::create() {
    load("res/ui/player-info.json");
    closeOnTap({"btn_close"});
    onTap("btn_vip", [this] { showDialog("Vip"); });
    leaveOnTap("btn_changename", "ChangeName");
    leaveOnTap("btn_changesig", "PlayerInfoChangeSig");
    leaveOnTap("btn_changeChen", "ChengHaoManage");
}

void PlayerInfo::leaveOnTap(std::string_view button, const char* dialog) {
    // The handler keeps the bare pointer, so the dialog's name must outlive the button, as the
    // string literals in create do.
    onTap(button, [this, dialog] {
        close();
        showDialog(dialog);
    });
}

void PlayerInfo::onShow(const std::optional<std::string>& signature) {
    showCharacter();
    showMemberships();
    showTitle();
    // Tests whether a signature was given, not whether it has text: an empty one handed in is
    // shown empty, while an empty one from the server gets the default sentence.
    if (signature) {
        ui.label("lbl_sig").setText(*signature);
        return;
    }
    sendCommand("getUserSig", onSuccess([this](const Payload& reply) {
                    const std::string stored = reply.at(2).text();
                    ui.label("lbl_sig").setText(stored.empty() ? "Es geht mir gut." : stored);
                }));
}

void PlayerInfo::showCharacter() const {
    const User& me = user();
    UICommon::loadExternalTexture(ui.image("img_icon"), getUserHeadImg(me.ujob, me.usex));
    ui.label("lbl_name").setText(me.uname);
    ui.label("lbl_id").setText(fmt::format("Meine ID: {}", me.uid));
    // Both numbers count from the start of the current level: 1250 points in a level from 1000 to
    // 1500 show as 250/500.
    ui.label("lbl_exp").setText(fmt::format("Erf: {}/{}", me.uexp - me.ulvExpMin, me.ulvExpMax - me.ulvExpMin));
    ui.label("lbl_lv").setText(fmt::format("Level: {}", me.ulv));
    ui.label("lbl_job").setText(fmt::format("Klasse: {}", me.getJobName()));
    ui.label("lbl_vip").setText(fmt::format("VIP Level: {}", me.vip));
    ui.label("bmf_vip").setText(fmt::format("V{}", me.vip));
    ui.label("lbl_popularity").setText(fmt::format("Rep: {}", me.getItemCount(kItemReputation)));
}

void PlayerInfo::showMemberships() const {
    const User& me = user();
    // Without a guild the labels get a blank, which also clears what an earlier showing wrote.
    ui.label("lbl_cname").setText(me.cid > 0 ? fmt::format("Gilde: {}", me.cname) : " ");
    ui.label("lbl_cid").setText(me.cid > 0 ? fmt::format("Gilden-ID: {}", me.cid) : " ");
    ui["img_grp"].setVisible(me.gid > 0);
    UICommon::loadExternalTexture(ui.image("img_grp"), leagueEmblem(me.gid));
    ui.label("lbl_charge").setText(fmt::format("Monatskarte: {}D übrig.", me.mooncard)).setVisible(me.mooncard > 0);
}

void PlayerInfo::showTitle() const {
    const Title title = getChengHao(tables(), user().uCheng);
    // An unknown or unset title has no row, so the row is tested before its name and colour are
    // used.
    ui.label("lbl_chengname").setText(title.row ? title.row->name : "N/A").setColor(title.row ? title.color : kNoTitle);
}

}  // namespace game
