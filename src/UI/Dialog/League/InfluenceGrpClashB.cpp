/*
 * Draws the deputy trial from one snapshot of it: a running trial shows its waiting guilds and an
 * open pairing, a closed one shows its finished guilds with the left side as the winner. Nothing
 * is kept between two shows.
 */
#include "UI/Dialog/League/InfluenceGrpClashB.h"

#include "UI/Common/PlayerRow.h"
#include "UI/Dialog/League/TrialWidgets.h"
#include "UI/HelpText.h"

namespace game {
namespace {

// `skipped` leaves out that many guilds at the front; with 1, a vector of one guild gives an empty
// list.
void listGuilds(ListView& list, const std::vector<TrialEntry>& guilds, std::size_t skipped = 0) {
    list.removeChildren();
    for (std::size_t place = skipped; place < guilds.size(); ++place) addGuildRow(list, guilds[place].name);
    list.scrollToTop();
}

}  // namespace

void InfluenceGrpClashB::create() {
    load("res/ui/Influence_GrpClashB.json");
    closeOnTap({"btn_close", "btn_close_1"});
    get<HelpText>().openOnTap(ui["btn_help"], "InfluenceGrpClashHelp");
}

void InfluenceGrpClashB::onShow(const DeputyTrial& trial, const GroupInfo& league) {
    const bool runs = trial.runs();
    showLeagueEmblem(ui.image("img_grp"), league.gid);
    ui.label("lb_ready").setText(runs ? "Läuft..." : "Geschlossen");
    listGuilds(ui.list("list_wait"), trial.waiting);
    // The guild that finished last has won a closed trial.
    listGuilds(ui.list("list_fail"), trial.finished, runs ? 0 : 1);
    showPairingResult(ui, runs ? PairingResult::Open : PairingResult::LeftWon);
    // In a closed trial finished[0] is the winner, the entry that the list above leaves out, so it
    // stands on the left and matches LeftWon.
    drawPairing(runs ? trial.waiting : trial.finished);
}

void InfluenceGrpClashB::drawPairing(const std::vector<TrialEntry>& guilds) const {
    for (const Int side : {1, 2}) {
        // With a single guild only side 1 is shown. The test comes before the access and keeps
        // guilds[side - 1] in range.
        const bool manned = side <= std::ssize(guilds);
        ui[numbered("pnl_side", side)].setVisible(manned);
        if (!manned) continue;
        const TrialEntry& guild = guilds[side - 1];
        showContestant(ui, side, guild.name, guild.ujob, guild.sex);
    }
}

}  // namespace game
