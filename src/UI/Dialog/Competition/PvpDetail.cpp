/*
 * Shows another player's profile and lets the user send a friend request or ignore that player.
 * onShow records the uid and sends getPvpDetail; a successful reply fills profile_ and the
 * widgets. Taps read uid_ and profile_, which can belong to different players while a request is
 * under way, so handlers that need both to agree have to compare them.
 */
#include "UI/Dialog/Competition/PvpDetail.h"

#include "Model/BuiltInTables.h"
#include "Model/Portraits.h"
#include "UI/Chat/Chat.h"
#include "UI/Common/CharacterSheet.h"
#include "UI/Common/PlayerRow.h"
#include "UI/Common/Slots.h"
#include "UI/Common/Widgets.h"
#include "UI/Dialog/Equipment/EquipDetail.h"

namespace game {
namespace {

constexpr Int kShownProperties[]{kPropStrength,  kPropAgility,     kPropIntelligence, kPropStamina,
                                 kPropArmor,     kPropMagicResist, kPropHit,          kPropEvasion,
                                 kPropToughness, kPropCritical,    kPropHp,           kPropMp};

// Indexed by the player's job in showIdentity, so a job without a row here has no caption.
constexpr FixedTable<std::string_view, 3> kClassCaptions{{{kJobWarrior, "res/ui/icon/text_05.png"},
                                                          {kJobHunter, "res/ui/icon/text_04.png"},
                                                          {kJobMage, "res/ui/icon/text_06.png"}}};

}  // namespace

void PvpDetail::create() {
    load("res/ui/pvp-detail.json");
    // A rebuilt page starts without a profile, so taps on gear and on the ignore button do nothing
    // until a reply has come.
    profile_.reset();
    closeOnTap({"btn_close"});
    onTap("btn_friend", [this] { requestFriendship(); });
    onTap("btn_ignore", [this] { ignore(); });
    for (const Int etype : kSlots) onTap(numbered("equip_", etype), [this, etype] { openPiece(etype); });
}

void PvpDetail::onShow(Int uid, Origin origin) {
    // Set before anything else, because isIgnored reads it on the next line and the reply is
    // compared with it.
    uid_ = uid;
    ui["btn_ignore"].setVisible(origin == Origin::Chat && !isIgnored());
    ui["btn_friend"].setVisible(origin != Origin::Friend);

    const ReplyHandler show = onSuccess([this](const Payload& reply) {
        profile_ = PlayerProfile::from(tables(), reply.at(2), reply.at(3), reply.at(4));
        showIdentity(profile_->player);
        showTitle(tables(), ui, profile_->title);
        showGear(*profile_);
        showAttributes(*profile_);
    });
    // If player 7 is opened and then player 9 before the first answer, the reply for 7 finds uid_
    // at 9 and is dropped. The check stands outside the success handler, so a late failure is
    // dropped as well.
    const auto onReply = [this, uid, show](const Payload& reply) {
        if (uid == uid_) show(reply);
    };
    sendCommand("getPvpDetail", onReply, {uid});
}

void PvpDetail::showIdentity(const PlayerBrief& player) const {
    UICommon::loadExternalTexture(ui.image("icon_job"), getUserJobIcon(player.ujob));
    UICommon::loadExternalTexture(ui.image("text_job"), std::string(kClassCaptions[player.ujob]));
    UICommon::loadExternalTexture(ui.image("img_job"), getUserImg(player.ujob, player.sex));
    showLeagueEmblem(ui.image("img_grp"), player.gid);
    ui.label("lbl_power").setText(numbered("Power: ", player.zhanli));
    ui.label("lbl_title").setText(fmt::format("Lv.{} {}", player.ulv, player.uname));
    ui.label("lbl_club").setText(player.cname);
}

void PvpDetail::showGear(const PlayerProfile& profile) const {
    for (const Int etype : kSlots) {
        const EquipRecord* piece = profile.pieceIn(etype);
        UICommon::setEquipImg(tables(), ui.image(numbered("equip_", etype)), piece, UICommon::EmptyLook::Blank);
        ui[numbered("lbl_empty_", etype)].setVisible(!piece);
    }
}

void PvpDetail::showAttributes(const PlayerProfile& profile) const {
    const auto figure = [&profile](Int property) { return numberText(profile.value(property)); };
    for (const Int property : kShownProperties) ui.label(numbered("lbl_", property)).setText(figure(property));
    // Two properties share this label, as in 120-150.
    ui.label("lbl_dmg").setText(figure(kPropMinDamage) + "-" + figure(kPropMaxDamage));
}

// Without a profile or with an empty slot there is no piece, and the tap has no effect. The worn
// set goes along with the piece.
void PvpDetail::openPiece(Int etype) const {
    const EquipRecord* piece = profile_ ? profile_->pieceIn(etype) : nullptr;
    if (piece) showSubDialog<EquipDetail>(this, *piece, profile_->worn);
}

void PvpDetail::requestFriendship() const {
    sendCommand("reqFriend", onSuccess([this](const Payload&) { toast("Anfrage gesendet!"); }), {uid_});
}

bool PvpDetail::isIgnored() const {
    return get<Chat>().ignores(uid_);
}

// Works only once the profile on show is that of uid_. The button is hidden by hand here, because
// its visibility is otherwise decided only when the dialog is shown.
void PvpDetail::ignore() const {
    if (!profile_ || profile_->player.uid != uid_) return;
    get<Chat>().addToIgnoreList(uid_);
    toast("Spieler für diese Einwahl gesperrt!");
    ui["btn_ignore"].setVisible(false);
}

}  // namespace game
