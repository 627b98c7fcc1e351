/*
 * Lists the rounds of a team battle. roundsWithByes() turns the fights into rows, where an entry
 * without a fight is shown as a bye. The button of a fought round fetches its log and opens
 * GvgResultInfo.
 */
#include "UI/Dialog/Competition/GvgResult.h"

#include "UI/Common/Widgets.h"
#include "UI/Dialog/Competition/GvgResultInfo.h"

namespace game {
namespace {

// The outcome is written beside the first team only; the second shows it by its colour.
void showFight(const View& row, const GvgRoundRecord& fight) {
    const Color first = fight.firstSideWon ? kWinnerColor : kLoserColor;
    row.label("lbl_team1_name").setText(teamCaption(fight.gname)).setColor(first);
    showOutcome(row.label("lbl_team1_result"), fight.firstSideWon);
    row.label("lbl_team2_name").setText(teamCaption(fight.armname));
    row["lbl_team2_name"].setColor(fight.firstSideWon ? kLoserColor : kWinnerColor);
    row["lbl_team2_result"].setVisible(false);
}

// A bye counts as a win for the own team and has no log to view.
void showBye(const View& row, const std::string& ownTeam) {
    row.label("lbl_team1_name").setText(teamCaption(ownTeam)).setColor(kWinnerColor);
    showOutcome(row.label("lbl_team1_result"), true);
    row["lbl_team2_name"].setVisible(false);
    row.label("lbl_team2_result").setText("Bye").setColor(UICommon::White);
    row["btn_view"].setVisible(false);
}

}  // namespace

void GvgResult::create() {
    load("res/ui/gvg-result.json");
    closeOnTap({"btn_close"});
}

void GvgResult::onShow(const std::vector<GvgRoundRecord>& fights, Int ownSide) {
    Int round = 0;
    fillList(ui.list("item_list"), "res/ui/gvg-result-item.json", roundsWithByes(fights),
             [&](const View& row, const std::optional<GvgRoundRecord>& fight) {
                 // Byes take a number too, so rows are counted here instead of using the fight's
                 // bout.
                 row.label("lbl_session").setText(numbered("Runde ", ++round));
                 // A bye holds no names, so the own team's comes from the first fight; `fights`
                 // must not be empty then.
                 if (!fight) return showBye(row, fights.front().nameOf(ownSide));
                 showFight(row, *fight);
                 onTap(row["btn_view"], [this, fight, ownSide] { openLog(*fight, ownSide); });
             });
}

void GvgResult::openLog(const GvgRoundRecord& fight, Int ownSide) const {
    const auto show = [this, fight, ownSide](const Payload& reply) {
        // The bout counts from 0: bout 0 is titled "Runde 1".
        showDialog<GvgResultInfo>(GvgLogRecord::from(reply.at(2)), fight.nameOf(ownSide), fight.opponentOf(ownSide),
                                  ownSide, fight.bout + 1);
    };
    sendCommand("getGvglog", onSuccess(show), {fight.logid});
}

}  // namespace game
