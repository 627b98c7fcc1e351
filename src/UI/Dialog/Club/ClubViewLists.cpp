/*
 * Fills the two lists of ClubView, the results of a stage and the pairings of the next. Both go
 * through revealList(), which swaps the status panel for an emptied list, and both take their
 * title from the number of clubs. The rows share one layout, and a row for which fillPaddedList()
 * passes no record stays blank.
 */
#include <algorithm>

#include "Model/ClubState.h"
#include "UI/Club/ClubLooks.h"
#include "UI/Common/PaddedList.h"
#include "UI/Dialog/Club/ClubView.h"
#include "UI/Dialog/Competition/GvgResultInfo.h"

namespace game {
namespace {

constexpr const char* kRowLayout = "res/ui/club-view-item.json";
constexpr Int kSemiFinalClubs = 4;
constexpr Int kFinalClubs = 2;

using Pairing = std::pair<CvcBracketRecord, CvcBracketRecord>;

// Two clubs meet in each fight: 8 fights are 16 clubs and give "Top 16", 2 give the semi-final
// title, 1 the final's, and an empty list "Spielresultat".
std::string resultsTitle(Int fights) {
    const Int clubs = 2 * fights;
    if (clubs > kSemiFinalClubs) return numbered("Top ", clubs);
    if (clubs == kSemiFinalClubs) return "Resultate der Halbfinale";
    return clubs == kFinalClubs ? "Finalergebnis" : "Spielresultat";
}

std::string pairingsTitle(Int clubs) {
    if (clubs > kSemiFinalClubs) return numbered("Top ", clubs);
    return clubs > kFinalClubs ? "Halbfinal Paarungen" : "Finales Matchup";
}

/// A club without an opponent is left out.
std::vector<Pairing> pairUp(std::vector<CvcBracketRecord> clubs) {
    // The negated week puts high weeks first, and equal weeks go by rising gid. The order decides
    // who meets whom.
    std::ranges::stable_sort(clubs, {}, [](const CvcBracketRecord& club) { return std::pair(-club.week, club.gid); });
    std::vector<Pairing> pairings;
    // Five clubs give the pairs 0-1 and 2-3, and the last is dropped.
    for (std::size_t second = 1; second < clubs.size(); second += 2)
        pairings.emplace_back(clubs[second - 1], clubs[second]);
    return pairings;
}

ListView& revealList(const View& dialog) {
    dialog["pnl_join"].setVisible(false);
    dialog["pnl_item"].setVisible(true);
    dialog["item_list"].removeChildren();
    return dialog.list("item_list");
}

}  // namespace

void ClubView::setList(const std::vector<CvcResultRecord>& results) const {
    const Int fights = std::ssize(results);
    ui.label("lbl_subtitle").setText(resultsTitle(fights));
    fillPaddedList(revealList(ui), kRowLayout, results, [&](const View& row, Int, const CvcResultRecord* fight) {
        if (!fight) return;
        row["pnl_winlose"].setVisible(true);
        row.label("lbl_win").setText(fight->winner());
        row.label("lbl_lose").setText(fight->loser());
        // A logid of 0 means there is no log to fetch; the names still show.
        setAllVisible(row, {"btn_viewlog", "img_win", "img_lose"}, fight->logid != 0);
        // The record is copied, as the tap can come after `results` has gone.
        onTap(row["btn_viewlog"], [this, fight = *fight, fights] { viewLog(fight, fights); });
    });
}

void ClubView::setNextList(std::vector<CvcBracketRecord> clubs) const {
    ListView& list = revealList(ui);
    // The list is already emptied and visible here, so with too few clubs it stays blank.
    if (std::ssize(clubs) < kFinalClubs) return;
    ui.label("lbl_subtitle").setText(pairingsTitle(std::ssize(clubs)));
    const auto name = [&own = get<ClubState>().sysclub](Label& label, const CvcBracketRecord& club) {
        label.setText(club.name);
        // Without a club of one's own there is nothing to highlight.
        if (own && own->cid == club.cid) label.setColor(UICommon::Green);
    };
    fillPaddedList(list, kRowLayout, pairUp(std::move(clubs)), [&](const View& row, Int, const Pairing* pairing) {
        if (!pairing) return;
        row["pnl_list"].setVisible(true);
        name(row.label("lbl_club1"), pairing->first);
        name(row.label("lbl_club2"), pairing->second);
    });
}

void ClubView::viewLog(const CvcResultRecord& fight, Int fights) const {
    const auto show = [this, fight, fights](const Payload& reply) {
        // The guild war layout expects the winner's name first and takes the number of fights
        // where a team battle passes its round.
        showDialog<GvgResultInfo>(GvgLogRecord::from(reply.at(2)), fight.winner(), fight.loser(), fight.cbid, fights,
                                  GvgResultInfo::Layout::GuildWar);
    };
    sendCommand("getCvclog", onSuccess(show), {fight.logid});
}

}  // namespace game
