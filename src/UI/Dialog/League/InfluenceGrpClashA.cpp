/*
 * Draws the trial between a league's leader and deputy, one row per round. onShow settles who
 * stands on side 1 as holder and who on side 2 as challenger, and each row then gets its title,
 * both contestants and its progress.
 */
#include "UI/Dialog/League/InfluenceGrpClashA.h"

#include "UI/Common/PlayerRow.h"
#include "UI/Dialog/League/TrialWidgets.h"
#include "UI/HelpText.h"

namespace game {
namespace {

constexpr const char* kRoundNames[kTrialRounds]{"Runde 1: Gildenkrieg", "Runde 2: Meisterkampf",
                                                "Runde 3: Der Entscheider"};
// Rounds are counted from 0.
constexpr Int kMastersRound = 1;
constexpr Int kDecider = 2;

// The masters' round names the officer with their own level, the other rounds the guild with its
// level: a cname of Wolf with a clv of 5 gives "WolfLv.5".
void showOfficer(const View& row, Int side, const LeagueOfficer& officer, Int round) {
    const bool inPerson = round == kMastersRound;
    const std::string caption =
        fmt::format("{}Lv.{}", inPerson ? officer.uname : officer.cname, inPerson ? officer.ulv : officer.clv);
    showContestant(row, side, caption, officer.ujob, officer.usex);
}

// With bount at 1, round 0 shows its winner, round 1 reads "Kämpfend..." and round 2 "Auf Kampf
// warten...". challengerWon is read only for rounds below bount. The challenger stands on the
// right, so their win is RightWon.
void showProgress(const View& row, const LeaderTrial& trial, Int round) {
    if (round < trial.bount) {
        return showPairingResult(row, trial.challengerWon[round] ? PairingResult::RightWon : PairingResult::LeftWon);
    }
    showPairingResult(row, PairingResult::Open);
    row.label("lb_state").setText(round == trial.bount ? "Kämpfend..." : "Auf Kampf warten...");
}

/// The winner of the masters' duel takes a bonus into the last round.
std::string roundTitle(const LeaderTrial& trial, Int round, const LeagueOfficer& holder,
                       const LeagueOfficer& challenger) {
    // The bonus is named only in the last round and only from a bount of 2 on, when the masters'
    // round has a result to read.
    if (round != kDecider || trial.bount <= kMastersRound) return kRoundNames[round];
    const LeagueOfficer& favoured = trial.challengerWon[kMastersRound] ? challenger : holder;
    return fmt::format("{} ([{}] Gilde, HP und ATK Bonus: 10%)", kRoundNames[round], favoured.cname);
}

}  // namespace

void InfluenceGrpClashA::create() {
    load("res/ui/Influence_GrpClashA.json");
    closeOnTap({"btn_close", "btn_close_1"});
    get<HelpText>().openOnTap(ui["btn_help"], "InfluenceGrpClashHelp");
}

void InfluenceGrpClashA::onShow(const LeaderTrial& trial, const GroupInfo& league) {
    ui.label("lb_time").setText(trial.isover ? "Geschlossen" : "Läuft...");
    showLeagueEmblem(ui.image("img_grp"), league.gid);

    // When leaderFell() holds, the roles are crossed: the league's deputy is drawn as holder and
    // its leader as challenger. Captions, results and the bonus title rely on this pair, so the
    // two must be swapped together.
    const LeagueOfficer& holder = trial.leaderFell() ? league.deputy : league.leader;
    const LeagueOfficer& challenger = trial.leaderFell() ? league.leader : league.deputy;
    ListView& list = ui.list("list_battle");
    list.removeChildren();
    for (Int round = 0; round < kTrialRounds; ++round) {
        const View row = addLayout(list, "res/ui/Influence_GrpClashA_item.json");
        row.label("lb_info").setText(roundTitle(trial, round, holder, challenger));
        showOfficer(row, 1, holder, round);
        showOfficer(row, 2, challenger, round);
        showProgress(row, trial, round);
    }
    list.scrollToTop();
}

}  // namespace game
