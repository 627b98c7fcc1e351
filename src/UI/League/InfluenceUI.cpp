/*
 * Shows the player's league and the fight on its map, and opens the league dialogs. enter fetches
 * the war state into clashInfo before it switches; onShow asks the server for nothing and draws
 * from that state. drawMap then chooses between no map, a finished fight and a running duel. A
 * timer counts leftTime_ down, and a respawn updates clashInfo in place and redraws the map part.
 */
#include "UI/League/InfluenceUI.h"

#include "Model/TimeFormats.h"
#include "Model/User.h"
#include "UI/Common/PaidCommand.h"
#include "UI/Common/PlayerRow.h"
#include "UI/Common/Widgets.h"
#include "UI/Dialog/League/InfluenceClashInfo.h"
#include "UI/Dialog/League/InfluenceGift.h"
#include "UI/Dialog/League/InfluenceGrpClashA.h"
#include "UI/Dialog/League/InfluenceGrpClashB.h"
#include "UI/Dialog/League/InfluenceGrpClashReady.h"
#include "UI/Dialog/League/InfluenceInfo.h"
#include "UI/HelpText.h"
#include "UI/League/FighterCard.h"

namespace game {
namespace {

// Base amounts of the pay; drawLeague shows them doubled.
constexpr Int kBasePayGold = 100;
constexpr Int kBasePayEssence = 20;
constexpr const char* kNoTrial = "Alles friedlich heute";

}  // namespace

/// The widgets of one side of the duel.
struct InfluenceUI::Corner {
    // These four are widget names, looked up in drawCorner, so one routine can draw either side.
    const char* portrait;
    const char* emblem;
    const char* name;
    const char* strength;
};

void InfluenceUI::create() {
    load("res/ui/Influence.json");
    clashInfo = {};
    leftTime_ = 0;
    get<HelpText>().openOnTap(ui["btn_help"], "InfluenceHelp");
    // The dialogs read clashInfo at the tap, so they also see a respawn booked since the screen
    // was shown.
    onTap("btn_viewer", [this] { showDialog<InfluenceClashInfo>(clashInfo); });
    onTap("btn_grpBattle", [this] { fetchTrial(); });
    onTap("btn_grpInfo", [this] { showDialog("InfluenceSetInfo"); });
    onTap("btn_info", [this] { showDialog<InfluenceInfo>(clashInfo.league); });
    onTap("btn_gift", [this] { showDialog<InfluenceGift>(clashInfo.league, clashInfo.me); });
    onTap("btn_grpmv", [this] { showDialog("InfluenceOutline"); });
    onTap("btn_restart", [this] { restartBattle(); });
    scheduleNode(
        ui.nativeUI(), [this] { tick(); }, 1);
}

void InfluenceUI::enter() {
    // The switch waits for a successful reply; a failed fetch leaves the player on the present
    // screen.
    sendCommand("getMyGroupInfo", onSuccess([this](const Payload& reply) {
                    clashInfo = ClashInfo::from(reply);
                    switchTo<InfluenceUI>();
                }));
}

void InfluenceUI::onShow() {
    // The countdown runs on its own copy, so clashInfo.map.nextts keeps the value the server sent.
    leftTime_ = clashInfo.map.nextts;
    drawCountdown();
    drawLeague();
    drawMap();
}

void InfluenceUI::drawLeague() const {
    ui["pnl_league"].setVisible(clashInfo.hasLeague);
    const GroupInfo& league = clashInfo.league;
    ui.label("lb_grpName_Name").setText(league.gname);
    ui.label("lb_nameF").setText(league.leader.uname);
    ui.label("lb_nameS").setText(league.deputy.uname);
    ui.label("lb_income_in").setText(formatBigNum(league.gold));
    showLeagueEmblem(ui.image("img_grp_grp"), league.gid);
    ui.label("lb_type").setText(league.rate().name).setColor(league.rate().color);
    // Gives "Gold*200, Essenz*40", the same text for both pay labels.
    const std::string pay = fmt::format("Gold*{}, Essenz*{}", 2 * kBasePayGold, 2 * kBasePayEssence);
    ui.label("lb_pay").setText(pay);
    ui.label("lb_otherPay").setText(pay);
}

void InfluenceUI::drawMap() const {
    const GroupMap& map = clashInfo.map;
    ui["pnl_grp"].setVisible(map.enabled);
    ui["pnl_nogrp"].setVisible(!map.enabled);
    ui.label("lb_nomap").setText(map.mname);
    // The remaining widgets lie behind the enabled map; without one, its name in lb_nomap is all
    // there is to show.
    if (!map.enabled) return;

    const Int lives = clashInfo.me.gmapstate;
    ui.label("lb_map").setText(fmt::format("{}({}) ", map.mname, leagueName(map.gid)));
    ui.label("lb_money").setText(formatBigNum(map.vault));
    // Two lives read "Überleben(2time)"; at zero the text is "Getötet" without a number.
    ui.label("lb_state").setText(lives > 0 ? fmt::format("{}({}time)", "Überleben", lives) : "Getötet");
    ui["pnl_live"].setVisible(!map.isover);
    ui["pnl_nolive"].setVisible(map.isover);
    // A finished fight shows the league that holds the map, a running one the two fighters in
    // front.
    map.isover ? drawVictor() : drawDuel();
}

void InfluenceUI::drawDuel() const {
    // attackerCards returns a new list, so the filter below leaves clashInfo, and with it the
    // fighter list of btn_viewer, complete.
    std::vector<FighterCard> attackers = attackerCards(clashInfo);
    // The fighter list counts those without a league among the monster's attackers; the duel leaves them out.
    std::erase_if(attackers, [this](const FighterCard& fighter) { return fighter.gid == clashInfo.map.gid; });
    const std::vector<FighterCard> defenders = defenderCards(clashInfo);
    drawCorner({"img_attack", "img_fightA", "lb_attack", "lb_fightA"}, attackers);
    drawCorner({"img_defend", "img_fightD", "lb_defend", "lb_fightD"}, defenders);
    // The bonus belongs to the attackers, so it is hidden when the filter has left none.
    ui.label("lb_buff").setText(attackBonusText(clashInfo.map)).setVisible(!attackers.empty());
    // The fight mark needs both sides; with one corner empty there is no duel.
    ui["img_fightstate"].setVisible(!attackers.empty() && !defenders.empty());
}

void InfluenceUI::drawCorner(const Corner& corner, const std::vector<FighterCard>& fighters) const {
    const bool manned = !fighters.empty();
    // Only the first fighter of a side is drawn. An empty side gets a default card: uid and gid 0
    // and blank texts, with a placeholder portrait and the labels hidden.
    const FighterCard first = manned ? fighters.front() : FighterCard{};
    Image& portrait = ui.image(corner.portrait);
    UICommon::loadExternalTexture(portrait, manned ? first.picture : "res/hero/em_01.png");
    onTap(portrait, [this, uid = first.uid] { openProfile(*this, uid); });
    // The monster and an empty corner have uid 0 and so no profile to open; blocking the touch
    // keeps the handler above from running with it.
    portrait.setTouchable(manned && !first.isMonster);
    showLeagueEmblem(ui.image(corner.emblem), first.gid);
    ui.label(corner.name).setText(first.name).setVisible(manned);
    ui.label(corner.strength).setText(first.strength).setVisible(manned);
}

void InfluenceUI::drawVictor() const {
    const GroupMap& map = clashInfo.map;
    showLeagueEmblem(ui.image("img_grp"), map.gid);
    ui.label("lb_grpName").setText(leagueName(map.gid));
    ui.label("lb_unamea").setText(map.unamea);
    ui.label("lb_unameb").setText(map.unameb);
}

void InfluenceUI::tick() {
    // Drawing comes before counting, so after onShow has drawn 5 the first tick shows 5 again and
    // the next one 4. The count stops at 0.
    drawCountdown();
    if (leftTime_ > 0) --leftTime_;
}

void InfluenceUI::drawCountdown() const {
    ui.label("text_time").setText(timeFormatNumber(static_cast<double>(leftTime_)));
    // The picture changes together with the text, when the count reaches 0.
    ui.image("img_time").setImage(leftTime_ > 0 ? "res/ui/images/img_292.png" : "res/ui/images/img_293.png");
}

void InfluenceUI::restartBattle() {
    // Worked out here for the question only; the command carries no price.
    const Int price = respawnPrice(user().vip, clashInfo.me.gmapbuy);
    const std::string question = price == 0
                                     ? "Bist Du sicher gratis zu respawnen?"
                                     : fmt::format("Gebe {} Edelsteine aus um zu respawnen, bist Du sicher?", price);
    confirmAndSend(*this, "Wiederbelebungspunkt", question, {.name = "setGroupMapState"}, [this](const Payload& reply) {
        // The amount reported to the player is the one in the reply, not the price from the
        // question.
        const Int spent = reply.at(2).whole();
        toast(spent == 0 ? "Du hast 0 Edelsteine ausgegeben um zu respawnen."
                         : fmt::format("Du hast  {} Edelsteine benutzt um zu respawnen.", spent));
        // Books the respawn locally instead of fetching the war state again: one more life for
        // drawMap to show, and one more purchase for the next price. From 0 lives, "Getötet"
        // becomes "Überleben(1time)".
        ++clashInfo.me.gmapstate;
        ++clashInfo.me.gmapbuy;
        drawMap();
    });
}

void InfluenceUI::fetchTrial() const {
    sendCommand("getBattleInfo", [this](const Payload& reply) {
        const GroupTrial trial = GroupTrial::from(reply);
        // A refusal has its reason as text in field 2; every other kind goes on to a dialog.
        trial.kind == TrialKind::Refused ? toast(reply.at(2).text()) : openTrial(trial);
    });
}

void InfluenceUI::openTrial(const GroupTrial& trial) const {
    // Tested before the kind: until the fights begin, leader and deputy alike get the ready
    // dialog.
    if (!trial.fightsBegun) {
        showDialog<InfluenceGrpClashReady>(clashInfo.league, trial);
    } else if (trial.kind == TrialKind::Leader) {
        // rounds may be absent and is dereferenced on the next line, so this check has to come
        // first.
        if (!trial.rounds) return toast(kNoTrial);
        showDialog<InfluenceGrpClashA>(*trial.rounds, clashInfo.league);
    } else if (trial.kind == TrialKind::Deputy) {
        // One entry alone makes no pairing: lists of 0 or 1 give the message, from 2 on the dialog
        // opens.
        if (trial.entries.size() <= 1) return toast(kNoTrial);
        showDialog<InfluenceGrpClashB>(DeputyTrial(trial.entries), clashInfo.league);
    }
}

}  // namespace game
