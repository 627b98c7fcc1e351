/*
 * Manages the bonus rate and the notice of the league in InfluenceUI's clashInfo. A tap on a box
 * only changes curState_; btn_state sends it. The notice has its own editor, which calls onShow
 * again after a save.
 */
#include "UI/Dialog/League/InfluenceSetInfo.h"

#include "Model/ClubRecords.h"
#include "UI/Dialog/League/InfluenceNotice.h"
#include "UI/HelpText.h"
#include "UI/League/InfluenceUI.h"

namespace game {

void InfluenceSetInfo::create() {
    load("res/ui/Influence_setInfo.json");
    closeOnTap({"btn_close", "btn_close_1"});
    get<HelpText>().openOnTap(ui["btn_help"], "InfluenceSetInfoHelp");
    onTap("btn_notice", [this] { editNotice(); });
    // A new rate holds from the next day on, so the league record keeps its own.
    onTap("btn_state", [this] {
        sendCommand("setGroupState", onSuccess([this](const Payload&) { toast("Aktualisiert"); }), {curState_});
    });
    for (Int rate = 0; rate < kBonusRates; ++rate) {
        ui.label(numbered("lb_rate", rate)).setText(bonusRate(rate).name).setColor(bonusRate(rate).color);
        onTap(numbered("cb_", rate), [this, rate] { chooseRate(rate); });
    }
}

void InfluenceSetInfo::onShow() {
    const GroupInfo& league = get<InfluenceUI>().clashInfo.league;
    // A missing state is passed on as 0. Each show also replaces a choice that was tapped but not
    // sent.
    chooseRate(knownBonusRate(league.state.value_or(0)));
    ui.label("lb_message").setText(league.notice);
}

void InfluenceSetInfo::chooseRate(Int rate) {
    curState_ = rate;
    // Setting all the boxes clears the earlier mark, so they work as a radio group.
    for (Int box = 0; box < kBonusRates; ++box) ui.checkBox(numbered("cb_", box)).setSelected(box == rate);
}

void InfluenceSetInfo::editNotice() const {
    const ClashInfo& war = get<InfluenceUI>().clashInfo;
    // Both must hold: the player's guild leads the league, and the player is the leader of that
    // guild.
    const bool leadsLeague = war.league.leader.leadsGuild(war.me.cid) && war.me.state == kRoleLeader;
    if (!leadsLeague) return toast("Nur Kommandeur Gildenanführer");
    showDialog<InfluenceNotice>(war.league.notice);
}

}  // namespace game
