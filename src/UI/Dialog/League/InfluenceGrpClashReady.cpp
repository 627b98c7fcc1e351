/*
 * Presents the sign-up for a leader or deputy trial, counts down to its fights and sends the paid
 * application. onShow stores the kind of trial, the deputy's guild and the seconds left, which the
 * timer and the sign-up read later. A successful application redraws the list of challengers.
 */
#include "UI/Dialog/League/InfluenceGrpClashReady.h"

#include "Model/TimeFormats.h"
#include "UI/Common/PaidCommand.h"
#include "UI/Common/PlayerRow.h"
#include "UI/Common/Widgets.h"
#include "UI/Dialog/League/TrialWidgets.h"
#include "UI/HelpText.h"

namespace game {

void InfluenceGrpClashReady::create() {
    load("res/ui/Influence_GrpClash_Ready.json");
    closeOnTap({"btn_close", "btn_close_1"});
    get<HelpText>().openOnTap(ui["btn_help"], "InfluenceGrpClashHelp");
    onTap("btn_sign", [this] { signUp(); });
    // Scheduled here and not in onShow, which merely resets leftTime_: one more schedule with each
    // show would make the count run faster.
    scheduleNode(
        ui.nativeUI(), [this] { tick(); }, 1);
}

void InfluenceGrpClashReady::onShow(const GroupInfo& league, const GroupTrial& trial) {
    leaderTrial_ = trial.kind == TrialKind::Leader;
    deputyGuild_ = league.deputy.cname;
    leftTime_ = trial.secondsToFights;
    drawCountdown();
    showLeagueEmblem(ui.image("img_grp"), league.gid);

    const char* title = leaderTrial_ ? "Anführerkampf" : "Kampf des stellvertretenden Anführers";
    ui.label("lb_title").setText(title);
    ui.label("lb_target").setText(title);
    ui.label("lb_defend").setText(leaderTrial_ ? league.leader.cname : league.deputy.cname);
    ui["lb_1"].setVisible(leaderTrial_);
    ui["lb_2"].setVisible(!leaderTrial_);

    std::vector<TrialEntry> challengers = trial.entries;
    // In the deputy trial this guild is already on show as the defender.
    std::erase_if(challengers, [&](const TrialEntry& guild) { return guild.cid == league.deputy.cid; });
    listChallengers(challengers);
}

// Draws before it counts: from 3 the ticks draw 3, 2, 1, 0 and then stay at 0.
void InfluenceGrpClashReady::tick() {
    drawCountdown();
    if (leftTime_ > 0) --leftTime_;
}

void InfluenceGrpClashReady::drawCountdown() const {
    ui.label("text_time").setText(timeFormatNumber(static_cast<double>(leftTime_)));
}

void InfluenceGrpClashReady::listChallengers(const std::vector<TrialEntry>& guilds) const {
    ListView& list = ui.list("list_attack");
    list.removeChildren();
    for (const TrialEntry& guild : guilds) addGuildRow(list, guild.name + " ");
    list.scrollToTop();
    ui["pnl_empty"].setVisible(guilds.empty());
}

void InfluenceGrpClashReady::signUp() {
    const PaidCommand command{.name = leaderTrial_ ? "setCidaSign" : "setCidbSign",
                              .gems = leaderTrial_ ? kLeaderTrialFee : kDeputyTrialFee};
    const auto question =
        fmt::format("Gebe {} Edelsteine aus um Dich zu bewerben, willst Du das wirklich?", command.gems);
    // The kind is captured because the dialog may show the other trial by the time the reply
    // arrives; the reply is then dropped and leaves the new list alone.
    confirmAndSend(*this, "", question, command, [this, forLeader = leaderTrial_](const Payload& reply) {
        if (forLeader != leaderTrial_) return;
        // For the leader trial the list is just the stored deputy's guild and the reply isn't
        // read; the deputy trial takes its list from field 2.
        listChallengers(forLeader ? std::vector<TrialEntry>{{.name = deputyGuild_}}
                                  : reply.at(2).records<TrialEntry>());
    });
}

}  // namespace game
