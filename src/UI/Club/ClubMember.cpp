/*
 * Draws a club's data from the records in ClubState and turns taps into server commands and
 * dialogs. create wires the buttons; from then on refreshUI does the drawing, called on showing,
 * after a reply or through the callback that redraw hands out. drawClub and drawMonster
 * dereference the club records without a test, so they rely on the membership check in refreshUI.
 * The monster's half of the class is defined in ClubMonster.cpp.
 */
#include "UI/Club/ClubMember.h"

#include "Model/ClubRules.h"
#include "Model/ClubState.h"
#include "Model/ConfigData.h"
#include "UI/Club/ClubActions.h"
#include "UI/Club/ClubFetch.h"
#include "UI/Dialog/Club/ClubMemberView.h"
#include "UI/Dialog/Club/ClubRank.h"
#include "UI/Dialog/Club/ClubView.h"
#include "UI/Dialog/League/InfluenceChoose.h"
#include "UI/GameUI.h"
#include "UI/HelpText.h"
#include "UI/MessageManager.h"

namespace game {
namespace {

constexpr double kSignInToastStep = 0.1;
constexpr double kFullBar = 100;
constexpr const char* kLeadersMail = "nihao";

// Index 2 of the reply holds the contribution, 3 the club's experience and 4 the gold. With an
// experience of 0 the list ends with the blank entry.
std::vector<ToastEntry> signInToasts(const Payload& reply) {
    std::vector<ToastEntry> lines{{"Signed In!"},
                                  {numbered("Du hast erhalten: Gilden Contrib*", reply.at(2).whole())},
                                  {numbered("Du hast erhalten: Gold*", reply.at(4).whole())},
                                  {" "}};
    const Int experience = reply.at(3).whole();
    if (experience > 0) lines.push_back({numbered("Gilde bekam: Erfahrung*", experience)});
    return lines;
}

}  // namespace

void ClubMember::create() {
    load("res/ui/club-member.json");
    // Membership is tested at the tap, not at the wiring, because the records can go while the
    // buttons are still there.
    const auto forMembers = [this](std::string_view button, Callback handler) {
        onTap(button, [this, handler = std::move(handler)] {
            if (get<ClubState>().isMember()) handler();
        });
    };
    forMembers("btn_sign", [this] { signIn(); });
    forMembers("btn_mail", [this] { mailToMembers(); });
    forMembers("btn_member", [this] { viewMember(); });
    forMembers("btn_clubBuild", [this] { clubBuild(); });
    forMembers("btn_skillCollege", [this] { clubSkill(); });
    forMembers("btn_shop", [this] { clubShop(); });
    forMembers("btn_rank", [this] { get<ClubRank>().fetchAndShow(get<ClubState>().clubId()); });
    forMembers("btn_cvc2", [this] { get<ClubView>().fetchAndShow(get<ClubState>().clubId()); });
    forMembers("btn_choose", [this] { chooseLeague(); });
    get<HelpText>().openOnTap(ui["btn_help"], "helpClub");
    wireMonster();
}

// Returns early while there are no widgets or no club, so a reply that arrives after the player
// has left a club draws nothing.
void ClubMember::refreshUI() {
    if (!created() || !get<ClubState>().isMember()) return;
    drawClub();
    drawMonster();
}

Callback ClubMember::redraw() {
    return [this] { refreshUI(); };
}

void ClubMember::drawClub() const {
    const ClubRecord& club = *get<ClubState>().sysclub;
    const Int needed = ConfigData::cfg_club_lv[club.clv];
    // A negative signleft is what marks the day's sign-in as still open here.
    ui["img_unsign"].setVisible(get<ClubState>().myclub->signleft < 0);
    ui.label("lbl_name").setText(club.cname);
    ui.label("lbl_id").setText(numbered("Gilden-ID: ", club.cid));
    ui.label("lbl_lv").setText(numbered("Lv.", club.clv));
    ui.label("lbl_count").setText(fmt::format("Mitglieder: {}/{}", club.count, club.maxcount));
    ui.label("lbl_score").setText(fmt::format("Erf: {} {}", club.exp, needed));
    ui.label("lbl_note").setText("Ankündigung: " + club.note);
    // Below kMaxClubLevel the bar shows exp as a share of needed, so 50 of 200 gives 25; from that
    // level on it stays full.
    ui.bar("expbar").setPercent(club.clv < kMaxClubLevel ? static_cast<double>(percentOf(club.exp, needed)) : kFullBar);
}

void ClubMember::signIn() {
    const auto signedIn = [this](const Payload& reply) {
        get<MessageManager>().showMessageDelay(signInToasts(reply), kSignInToastStep);
        playEffect(sound::kCoin);
        // The gold is added and the screen redrawn once the reload has finished. The amount is
        // copied out of the reply, since the callback may run after the reply is gone.
        get<ClubFetch>().reloadInfo([this, gold = reply.at(4).whole()] {
            get<GameUI>().addUserCoin(gold);
            refreshUI();
        });
    };
    sendCommand("checkinClub", onSuccess(signedIn), {get<ClubState>().clubId()});
}

void ClubMember::mailToMembers() const {
    if (!get<ClubActions>().permits({kRoleLeader, "Nur Gildenanführer"})) return;
    // Not wrapped in onSuccess, unlike the handler in signIn: it shows the text at index 2 of
    // whatever reply it is given.
    const auto tell = [this](const Payload& reply) { toast(reply.at(2).text()); };
    sendCommand("mailToMember", tell, {get<ClubState>().clubId(), kLeadersMail});
}

// Shared by viewMember and viewBoss, which show the same kind of reply in different dialogs.
void ClubMember::withMembers(ReplyHandler show) const {
    get<ClubActions>().perform({"getClubMember"}, {{get<ClubState>().clubId()}, std::move(show)});
}

void ClubMember::viewMember() const {
    withMembers([this](const Payload& reply) {
        showDialog<ClubMemberView>(reply.at(2).records<ClubMemberRecord>(), ClubMemberView::Type::Members);
    });
}

void ClubMember::chooseLeague() const {
    if (!get<ClubState>().myclub->isLeader()) return toast("Nur Gildeanführer");
    showDialog<InfluenceChoose>(get<ClubState>().clubId());
}

void ClubMember::clubBuild() const {
    // The content of the reply is not used; its arrival starts the fetch and opens the dialog.
    sendCommand("clubinfo", [this](const Payload&) {
        get<ClubFetch>().getClubInfo();
        showDialog("ClubBuild");
    });
}

void ClubMember::clubSkill() const {
    get<ClubFetch>().getClubInfo();
    showDialog("ClubSkill");
}

void ClubMember::clubShop() const {
    // The dialog opens from the fetch's member callback, whereas clubSkill opens its own right
    // after asking for the info.
    get<ClubFetch>().fetch({.onMember = [this](const Payload&) { showDialog("ClubShop"); }});
}

}  // namespace game
