/*
 * Shows a fought duel as two fighter panels, a winner line and a scrolling text of the fight. A
 * record comes in through onShow, either straight from a caller or from a stored log that
 * getFriendBattleLog fetches. Both the panels and the closing line take the winner from
 * winnerRole, so they agree. showing_ and mailed_ together track whether the duel on screen has
 * been mailed.
 */
#include "UI/Dialog/Battle/PvfResult.h"

#include "Model/BattleLines.h"
#include "Model/FightRecord.h"
#include "Model/Portraits.h"
#include "UI/Common/Widgets.h"

namespace game {
namespace {

constexpr double kThumbRoom = 10;

/// When the time ran out, the challenged side keeps the field.
Int winnerRole(const BattleLog& log) {
    return log.won() ? kRolePlayer : kRoleFirstEnemy;
}

// A retreat ends with the time-out line alone and names no winner here, although lbl_result still
// names the challenged side through winnerRole.
std::string endLine(const BattleLog& log) {
    if (log.result == BattleLog::Result::Retreat) return "Zeit ist um.\n";
    return log.fighter(winnerRole(log)).name + "Sieg\n";
}

}  // namespace

void PvfResult::create() {
    load("res/ui/pvfResult.json");
    closeOnTap({"btn_close"});
}

// The record gets only its log and no friend id, so the dialog opens with a button that just
// closes it.
void PvfResult::getFriendBattleLog(Int logid) {
    sendCommand("getFriendBattleLog", onSuccess([this](const Payload& reply) {
                    showDialog<PvfResult>(FightRecord{.log = BattleLog::from(reply.at(2))});
                }),
                {logid});
}

void PvfResult::onShow(const FightRecord& record, std::optional<Int> fuid) {
    // A new number for each showing lets a late mail reply be told apart from the present one.
    ++showing_;
    mailed_ = false;
    ui.button("btn_mail").setTitle(fuid ? "Abschicken" : "Bestätigen");
    // Captures copies, because the tap comes after the caller's record may be gone.
    onTap("btn_mail", [this, fuid, logid = record.logid] { fuid ? sendResult(*fuid, logid) : close(); });
    showFighters(record.log);
    showBattleLog(record.log);
}

void PvfResult::showFighters(const BattleLog& log) {
    // The player always fills the widgets ending in 1 and the first enemy those ending in 2.
    for (const auto& [side, role] : {std::pair{1, kRolePlayer}, std::pair{2, kRoleFirstEnemy}}) {
        const FighterRecord& fighter = log.fighter(role);
        UICommon::loadExternalTexture(ui.image(numbered("img_user_", side)), getUserHeadImg(fighter.job, fighter.sex));
        ui.label(numbered("lbl_lvname_", side)).setText(fmt::format("Lv.{} {}", fighter.lv, fighter.name));
        ui.image(numbered("img_state_", side))
            .setImage(role == winnerRole(log) ? "res/ui/images/img_301.png" : "res/ui/images/img_302.png");
    }
    ui.label("lbl_result").setText(log.fighter(winnerRole(log)).name + " gewinnt");
}

void PvfResult::showBattleLog(const BattleLog& log) {
    ui["sv_battlelog"].removeChildren();
    appendText({RTE("\n")});
    Int turnCount = 0;
    for (const BattleTurn& turn : log.turns) {
        ++turnCount;
        for (const RoleEntry& entry : turn) {
            for (const BattleAction& action : entry) {
                appendText(actionLine(tables(), log, action, turnCount, kReplayDamageEnding));
            }
        }
    }
    appendText({RTE(endLine(log))});
    ui.list("sv_battlelog").scrollToTop();
}

// Keeps a margin of 10 on both sides, so a list 300 wide gives text 280 wide. Empty runs add no
// row.
void PvfResult::appendText(const TextRuns& runs) {
    ListView& view = ui.list("sv_battlelog");
    if (!runs.empty()) view.add<RichText>(view.size().width - 2 * kThumbRoom, runs);
}

void PvfResult::sendResult(Int fuid, Int logid) {
    if (mailed_) return toast("Abschicken");
    // Holds the showing's number as of the tap. If the mail went out in showing 3 and the reply
    // arrives in showing 4, the toast still appears but mailed_ stays false, so the newer duel can
    // be mailed.
    const auto onSent = [this, showing = showing_](const Payload&) {
        toast("Gesendet");
        if (showing == showing_) mailed_ = true;
    };
    confirm("Bestätigen zum Abschicken", "Kampfaufzeichnung an Freund schicken?", [this, onSent, fuid, logid] {
        sendCommand("mailToFriendBattleLog", onSuccess(onSent), {fuid, logid});
    });
}

}  // namespace game
