/*
 * Shows where the player stands in the team battle and counts down to the next fight. Each showing
 * asks the server for the state; setState then picks the one panel that fits, and takeStanding
 * reads the team, the time and the rewards. The state buttons all pass through onStateButton,
 * which lets them act only while time_ is above zero. The team kept here is what GvgDetail starts
 * from.
 */
#include "UI/Gvg/GvgUI.h"

#include <algorithm>

#include "Model/ConfigData.h"
#include "Model/TimeFormats.h"
#include "Model/Unlocks.h"
#include "Model/User.h"
#include "UI/Common/PaidCommand.h"
#include "UI/Common/Widgets.h"
#include "UI/HelpText.h"

namespace game {
namespace {

// Fighting has no entry, so setState(Fighting) hides all four panels.
constexpr std::pair<GvgState, std::string_view> kPanels[]{{GvgState::Leader, "Panel_leader"},
                                                          {GvgState::SignedUp, "Panel_cancel"},
                                                          {GvgState::NotSignedUp, "Panel_joinin"},
                                                          {GvgState::Member, "Panel_players"}};

/// The id of the champion members' reward lies this far below that of their leader's.
constexpr Int kLeaderToMemberItem = 2;

}  // namespace

void GvgUI::create() {
    load("res/ui/gvg.json");
    myTeam_.reset();
    time_ = 0;
    // Keeps every state panel hidden until the first reply tells the real state.
    setState(GvgState::Fighting);
    ui.label("Label_29").setText("Anführerbonus: Juweltasche & Gold");
    ui.label("Label_30").setText("Mitgliedsbonus: Gold");
    get<HelpText>().openOnTap(ui["btn_help"], "helpGvg");
    onStateButton("btn_joinin", &GvgUI::joinGvg);
    onStateButton("btn_cancel", &GvgUI::cancelJoinGvg);
    onStateButton("btn_build", &GvgUI::createGvgTeam);
    onStateButton("btn_manage", &GvgUI::viewMyTeam);
    onStateButton("btn_check", &GvgUI::viewMyTeam);
    scheduleNode(
        ui.nativeUI(), [this] { tick(); }, 1);
}

void GvgUI::onStateButton(std::string_view button, void (GvgUI::*action)()) {
    // time_ is tested at the tap, not at the wiring. As it starts at 0, the buttons also refuse
    // until a reply has brought a time.
    onTap(button, [this, action] { time_ > 0 ? (this->*action)() : toast("Spiel findet statt. Bitte warten..."); });
}

void GvgUI::getMyTeam() {
    sendCommand("getMygvg", [this](const Payload& reply) {
        setState(GvgState{reply.at(1).whole()});
        const bool fighting = state_ == GvgState::Fighting;
        ui["lbl_gameNum"].setVisible(fighting);
        ui["txt_time"].setVisible(!fighting);
        ui.label("lbl_time").setText(fighting ? "Gruppenkampf findet statt" : "Mit dem nächsten Kampf fortfahren");
        // Only outside a fight do the fields from 2 on hold the standing; during one, field 2 is
        // the text shown below.
        if (!fighting) return takeStanding(reply);
        ui.label("lbl_gameNum").setText(reply.at(2).text());
        toast(reply.at(2).text());
    });
}

void GvgUI::takeStanding(const Payload& reply) {
    myTeam_.reset();
    if (hasTeam(state_)) myTeam_ = GvgTeam::from(reply.at(2), reply.at(3));
    // The time's place depends on the team: with one, fields 2 and 3 are taken up by it and the
    // time is field 4; without one, it is field 2. A negative time counts as 0.
    time_ = std::max(reply.at(myTeam_ ? 4 : 2).whole(), Int{0});
    showTime();
    showChampionRewards(reply.at(3).whole());
}

void GvgUI::showChampionRewards(Int leaderItem) const {
    const ItemRow* forLeader = tables().cfg_item.find(leaderItem);
    const ItemRow* forMember = tables().cfg_item.find(leaderItem - kLeaderToMemberItem);
    // Both ids must exist in the item table and the members' id must stay above 0: 3 gives 1 and
    // can pass, 2 would give 0 and is refused. On refusal the labels keep their present text.
    if (leaderItem <= kLeaderToMemberItem || !forLeader || !forMember) return;
    ui.label("Label_29").setText("Anführerbonus: Juweltasche & Gold Champion Anführer: " + forLeader->name);
    ui.label("Label_30").setText("Mitgliedsbonus: Gold Champion Mitglied: " + forMember->name);
}

void GvgUI::setState(GvgState state) {
    state_ = state;
    for (const auto& [panelState, panel] : kPanels) ui[panel].setVisible(panelState == state);
}

void GvgUI::tick() {
    // Shows first and counts afterwards: at 1 the label still reads one second while time_ drops
    // to 0 and the buttons already refuse.
    showTime();
    if (time_ > 0) --time_;
}

void GvgUI::showTime() const {
    ui.label("txt_time").setText(timeFormatNumber(static_cast<double>(time_)));
}

bool GvgUI::isStrongEnough() const {
    if (user().zhanli >= unlock::kTeamBattlePower) return true;
    // The number is written out here, so it does not follow a change of kTeamBattlePower.
    toast("1500 + Power wird benötigt.");
    return false;
}

void GvgUI::joinGvg() {
    if (!isStrongEnough()) return;
    sendCommand("joinGvg", onSuccess([this](const Payload&) {
                    setState(GvgState::SignedUp);
                    toast("Erfolgreich beigetreten");
                }));
}

void GvgUI::cancelJoinGvg() {
    sendCommand("cancelGvg", onSuccess([this](const Payload&) {
                    // Dropping the team makes GvgDetail fetch it anew instead of showing the
                    // cancelled one.
                    myTeam_.reset();
                    setState(GvgState::NotSignedUp);
                }));
}

void GvgUI::createGvgTeam() {
    confirm("Team bilden", "50 Edelsteine ausgeben um ein Team zu kreieren. Bist Du sicher?", [this] {
        // Power is checked after the question but before the paid command, so a player who is too
        // weak is charged nothing.
        if (!isStrongEnough()) return;
        sendPaid(*this, {.name = "createGvg", .gems = kTeamPrice}, [this](const Payload& reply) {
            myTeam_ = GvgTeam::from(reply.at(2), reply.at(3));
            setState(GvgState::Leader);
        });
    });
}

void GvgUI::viewMyTeam() {
    switchTo("gvgDetail");
}

}  // namespace game
