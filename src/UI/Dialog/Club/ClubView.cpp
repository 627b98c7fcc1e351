/*
 * Shows the guild war in the state the server reports. fetchAndShow() asks for that state and
 * opens the dialog with the reply, and onShow() then picks the status panel or one of the two
 * lists. The list buttons fetch their records and come back through onShow() with a state chosen
 * on this side. A repeating timer counts time_ down in the status line.
 */
#include "UI/Dialog/Club/ClubView.h"

#include <algorithm>

#include "Model/ClubState.h"
#include "Model/TimeFormats.h"
#include "UI/Club/ClubLooks.h"
#include "UI/Common/Widgets.h"
#include "UI/Dialog/Club/WarInspiration.h"
#include "UI/HelpText.h"

namespace game {
namespace {

constexpr Color kEnoughClubs{0, 255, 51};

struct WarStage {
    const char* subtitle;
    const char* resultsTitle;
    const char* nextTitle;
};

/// From stage 1 on; the last one also stands for the stages after it.
constexpr WarStage kStages[] = {
    {"Vorrunden", "Vorrundenergebnisse", "Top 16"},
    {"Top 16", "Top 16", "Top 8"},
    {"Top 8", "Top 8", "Halbfinale"},
    {"Halbfinale", "Resultate der Halbfinale", "Finale"},
    {"Gildenkrieg-Finale", "Finalergebnis", "Finale"},
};
constexpr Int kFinalStage = std::ssize(kStages);

// Call this only for states that carry a bonus: fetchList() passes no reply on, so onShow() then
// holds an empty one.
WarInspiration::Bonus bonusInForce(const Payload& reply) {
    return {reply.at(4).whole(), reply.at(5).whole()};
}

}  // namespace

void ClubView::create() {
    load("res/ui/club-view.json");
    closeOnTap({"btn_close", "btn_close2"});
    get<HelpText>().openOnTap(ui["btn_help"], "helpClubPvp");
    get<WarInspiration>().attach(ui);
    onTap("btn_clubjoin", [this] { registerClub(); });
    onTap("btn_viewnow", [this] { fetchList("getNowCvcList", WarState::Results); });
    onTap("btn_viewnext", [this] { fetchList("getNextCvcList", WarState::Pairings); });
    scheduleNode(
        ui.nativeUI(), [this] { countDown(); }, 1);
}

void ClubView::fetchAndShow(Int cid) const {
    const auto show = [this](const Payload& reply) {
        const WarState state{reply.at(1).whole()};
        // In these two states field 2 is a message, shown both as a toast and in the dialog.
        if (state == WarState::Closed || state == WarState::Announced) toast(reply.at(2).text());
        showDialog<ClubView>(state, reply.at(2), reply.at(3).whole(), reply);
    };
    sendCommand("getCvcInfo", show, {cid});
}

void ClubView::onShow(WarState state, const Value& info, Int seconds, const Payload& reply) {
    // fetchList() gives no seconds, so opening a list sets this to 0 and stops the countdown.
    time_ = seconds;
    // The panel starts out withheld in every state. Only RunningInspirable, and Registered with
    // enough clubs, offer it again.
    get<WarInspiration>().withhold();
    ui.label("lbl_subtitle").setText("Gildenkriegsanmeldung");
    switch (state) {
        case WarState::Closed:
        case WarState::Announced: return showStatus({}, info.text());
        case WarState::Registration:
        case WarState::Registered: return showRegistration(state, info.whole(), reply);
        case WarState::Results: return setList(info.records<CvcResultRecord>());
        case WarState::Pairings: return setNextList(info.records<CvcBracketRecord>());
        // The offer must come before showStage(), which hides the panel again from the final on.
        case WarState::RunningInspirable: get<WarInspiration>().offer(bonusInForce(reply)); [[fallthrough]];
        // The stage comes from the server and becomes an array index in showStage(), so it is
        // clamped first.
        case WarState::Running: return showStage(std::clamp(info.whole(), kFirstWarStage, kLastWarStage));
    }
}

/// Of the status panel's lines and buttons, shows only those named.
void ClubView::showStatus(WidgetNames widgets, const std::string& timeLine) const {
    // Hiding everything first removes what an earlier state left behind, including the list panel
    // that revealList() shows.
    setAllVisible(ui,
                  {"pnl_item", "lbl_num", "btn_clubjoin", "lbl_clubjoin", "lbl_nojoin", "btn_viewnow", "btn_viewnext"},
                  false);
    setAllVisible(ui, widgets, true);
    ui["pnl_join"].setVisible(true);
    ui.label("txt_time").setText(timeLine);
}

void ClubView::showRegistration(WarState state, Int clubs, const Payload& reply) const {
    const bool enough = clubs >= kLeastWarClubs;
    ui.label("lbl_num").setText(enough ? "Genug Gilden sind angewendet." : "Nicht genügend Anmeldungen");
    ui["lbl_num"].setColor(enough ? kEnoughClubs : UICommon::Red);
    if (state == WarState::Registered) {
        showStatus({"lbl_num", "lbl_clubjoin"});
        if (enough) get<WarInspiration>().offer(bonusInForce(reply));
    } else if (get<ClubState>().isMember()) {
        showStatus({"lbl_num", "btn_clubjoin"});
    } else {
        showStatus({"lbl_nojoin"});
    }
}

void ClubView::showStage(Int stage) const {
    // Stage 2 reads entry 1. A stage of 6 reads min(6, 5) - 1 = 4, the texts of the final.
    const WarStage& texts = kStages[std::min(stage, kFinalStage) - 1];
    showStatus({}, stage < kLastWarStage ? "Spiel findet statt..." : "Kampf beendet. Bitte warte auf den Nächsten.");
    ui.label("lbl_subtitle").setText(texts.subtitle);
    // The first stage has no earlier results to view, and from the final on there are no next
    // pairings.
    ui.button("btn_viewnow").setTitle(texts.resultsTitle).setVisible(stage > kFirstWarStage);
    ui.button("btn_viewnext").setTitle(texts.nextTitle).setVisible(stage < kFinalStage);
    if (stage >= kFinalStage) ui["pnl_inspire"].setVisible(false);
}

void ClubView::registerClub() const {
    const auto registered = [this](const Payload&) {
        toast("Erfolgreich angewendet");
        // The button is swapped for the label on the spot, without asking for the state again.
        ui["btn_clubjoin"].setVisible(false);
        ui["lbl_clubjoin"].setVisible(true);
    };
    sendCommand("joinCvc", onSuccess(registered), {get<ClubState>().clubId()});
}

void ClubView::fetchList(const std::string& command, WarState state) {
    const auto show = [this, state](const Payload& reply) { onShow(state, reply.at(2)); };
    sendCommand(command, onSuccess(show), {get<ClubState>().clubId()});
}

void ClubView::countDown() {
    // At 0 the label is left alone, so the text showStatus() wrote stays readable.
    if (time_ <= 0) return;
    ui.label("txt_time").setText("Countdown: " + timeFormatNumber(static_cast<double>(time_)));
    --time_;
}

}  // namespace game
