/*
 * Shows one member and the actions open to the player. onShow remembers the member's uid and picks
 * one of three button panels by comparing both roles. The action buttons go through act, which
 * adds the uid and the club id and leaves permission, question and message to ClubActions. Closing
 * fetches the member list again, so the list below shows the outcome.
 */
#include "UI/Dialog/Club/ClubMemberViewDetail.h"

#include "Model/ClubState.h"
#include "Model/Portraits.h"
#include "UI/Club/ClubActions.h"
#include "UI/Common/Widgets.h"
#include "UI/Dialog/Club/ClubMemberView.h"
#include "UI/Dialog/Competition/PvpDetail.h"

namespace game {
namespace {

constexpr ClubAction kKick{"delMember",
                           {kRoleVice, "Nur Gildeanführer/Vizeanführer"},
                           "Kick",
                           "Bist Du sicher, dass Du diesen Spieler aus der Gilde kicken willst?",
                           "Gildenmitglied gekickt!"};
// Promoting and demoting carry no title or question, unlike kicking and handing over.
constexpr ClubAction kPromote{.command = "upMember", .gate = kLeaderOnly, .doneText = "Vizemeister ernannt!"};
constexpr ClubAction kDemote{.command = "downMember", .gate = kLeaderOnly, .doneText = "Vizemeister entlassen!"};
constexpr ClubAction kHandOver{"changeClub", kLeaderOnly, "Übertragung",
                               "Bist Du sicher, dass Du diesem Spieler die Gildenleitung übertragen willst?",
                               "Anführerschaft übertragen"};

}  // namespace

void ClubMemberViewDetail::create() {
    load("res/ui/club-member-detail.json");
    // The dialog's own surface closes it as well, and all three ways pass through this class's
    // close with its new fetch.
    for (Node* closer : {&ui["btn_close"], &ui["btn_close2"], &ui.nativeUI()}) onTap(*closer, [this] { close(); });
    onTap("img_header", [this] { showDialog<PvpDetail>(uid_); });
    onTap("btn_out", [this] { act(kKick); });
    onTap("btn_up", [this] { act(kPromote); });
    onTap("btn_down", [this] { act(kDemote, [this](const Payload&) { close(); }); });
    onTap("btn_give", [this] { act(kHandOver); });
}

void ClubMemberViewDetail::onShow(const ClubMemberRecord& member) {
    uid_ = member.uid;
    const auto& me = get<ClubState>().myclub;
    // At most one of the two flags can hold, as the member has a single role. A leader who opens a
    // vice gets pnl_vice; anyone who opens the leader gets pnl_close.
    const bool commandsVice = me && member.state == kRoleVice && me->state >= kRoleLeader;
    const bool commandsMember = me && member.state == kRoleMember && me->isViceOrLeader();
    ui["pnl_vice"].setVisible(commandsVice);
    ui["pnl_member"].setVisible(commandsMember);
    ui["pnl_close"].setVisible(!commandsVice && !commandsMember);

    ui.label("lbl_lv").setText(numbered("Lv.", member.ulv));
    ui.label("lbl_name").setText(member.uname);
    ui.label("lbl_state").setText(std::string(roleName(member.state)));
    ui.label("lbl_zhanli").setText(std::to_string(member.zhanli));
    ui.label("lbl_score").setText(std::to_string(member.score));
    UICommon::loadExternalTexture(ui.image("img_header"), getUserHeadImg(member.ujob, member.sex));
}

// The dialog disappears at once, and the list follows when the reply comes. Without a club of
// one's own there is nothing to fetch.
void ClubMemberViewDetail::close() {
    Dialog::close();
    const auto& me = get<ClubState>().myclub;
    if (!me) return;
    const auto redrawList = [this](const Payload& reply) {
        get<ClubMemberView>().onShow(reply.at(2).records<ClubMemberRecord>(), ClubMemberView::Type::Members);
    };
    sendCommand("getClubMember", onSuccess(redrawList), {me->cid});
}

// Does nothing when the player has no club, since the command needs its id.
void ClubMemberViewDetail::act(const ClubAction& action, ReplyHandler onDone) {
    const auto& me = get<ClubState>().myclub;
    if (me) get<ClubActions>().perform(action, {{uid_, me->cid}, std::move(onDone), [this] { close(); }});
}

}  // namespace game
