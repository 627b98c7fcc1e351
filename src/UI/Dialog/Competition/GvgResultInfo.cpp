/*
 * Shows one fight in detail, for team battles and the guild war alike. onShow() puts the own side
 * first, pairs the fighters of both sides row by row and hands each half to showFighter().
 * teamCaption() and showOutcome() also serve GvgResult, so a change to them shows in both dialogs.
 */
#include "UI/Dialog/Competition/GvgResultInfo.h"

#include <algorithm>

#include "Model/User.h"
#include "UI/Dialog/Competition/PvpDetail.h"

namespace game {
namespace {

std::string guildWarTitle(Int fights) {
    if (fights == 1) return "Finale";
    return fights == 2 ? "Halbfinale" : numbered("Top ", fights);
}

}  // namespace

std::string teamCaption(const std::string& name) {
    return fmt::format("[{}]", name);
}

void showOutcome(Label& label, bool won) {
    label.setText(won ? "Sieg" : " versagen.").setColor(won ? kWinnerColor : kLoserColor);
}

void GvgResultInfo::create() {
    load("res/ui/gvg-result-info.json");
    closeOnTap({"btn_close", "Button_12"});
}

void GvgResultInfo::onShow(const GvgLogRecord& fight, const std::string& firstName, const std::string& secondName,
                           Int ownSide, Int round, Layout layout) {
    const bool won = fight.win == ownSide;
    // A team battle passes the own name first, a guild war the winner's. If the own side B lost a
    // guild war to A, the names arrive as A, B and are swapped to B, A.
    const bool ownNamedFirst = layout == Layout::TeamBattle || won;
    // In a guild war `round` holds the number of fights in the stage: 1 is the final, 2 the
    // semi-final.
    ui.label("lbl_title").setText(layout == Layout::GuildWar ? guildWarTitle(round) : numbered("Runde ", round));
    ui.label("lbl_team1").setText(teamCaption(ownNamedFirst ? firstName : secondName));
    ui.label("lbl_team2").setText(teamCaption(ownNamedFirst ? secondName : firstName));
    showOutcome(ui.label("lbl_team1_result"), won);

    const std::vector<GvgFighter> own = fight.fightersOf(ownSide);
    const std::vector<GvgFighter> others = fight.opponentsOf(ownSide);
    ListView& list = ui.list("my_list");
    list.removeChildren();
    // Teams may differ in size: 3 own fighters against 5 give five rows, the last two with only
    // the other half filled.
    for (std::size_t place = 0; place < std::max(own.size(), others.size()); ++place) {
        const View row = addLayout(list, "res/ui/gvg-result-info-item.json");
        if (place < own.size()) showFighter(row.part("img_myTeam"), own[place], layout);
        if (place < others.size()) showFighter(row.part("img_heTeam"), others[place], layout);
    }
    list.scrollToTop();
}

/// The labels of a half start out hidden.
void GvgResultInfo::showFighter(const View& half, const GvgFighter& fighter, Layout layout) const {
    half.label("lbl_lv").setText(fighter.name).setVisible(true);
    half.label("lbl_kill")
        .setText(fighter.kill != 0 ? numbered("Tötungen: ", fighter.kill) : "Keine Kills")
        .setVisible(true);
    half.label("lbl_hurt").setText(numbered("Spielstand: ", fighter.score)).setVisible(true);
    half.label("lbl_pos").setText(fighter.inBackRow ? "Zurück" : "Front").setVisible(layout == Layout::GuildWar);
    if (fighter.uid == user().uid) {
        half["lbl_lv"].setColor(UICommon::OrangeE);
        // The half is itself the picture, so it is looked up under its own widget name.
        half.image(half.nativeUI().name()).setImage("res/ui/images/img_205.png");
    }
    // The uid is copied because the fighter lives in a local list of onShow(), gone by the time of
    // a tap.
    onTap(half.nativeUI(), [this, uid = fighter.uid] { showDialog<PvpDetail>(uid); });
}

}  // namespace game
