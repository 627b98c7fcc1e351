/*
 * Draws a list of reward steps and derives the status of each from two counts, the steps claimed
 * and the steps reached. A derived ladder fills `allreward`, calls setProgress and then
 * refreshReward, in that order. A tap on the next step, once reached, leads back to the derived
 * claim().
 */
#include "UI/Dialog/Events/StepLadder.h"

#include <algorithm>
#include <ranges>

#include "Model/TimeFormats.h"
#include "UI/Common/Widgets.h"
#include "UI/Dialog/Events/EventWidgets.h"

namespace game {
namespace {

constexpr Int kEndlessStock = 99999;

}  // namespace

LadderStep LadderStep::from(const Value& record) {
    return {record["lv"].whole(), record["item"].records<ItemStack>(), record["remain"].whole(),
            record["amount"].whole()};
}

void StepLadder::wire() {
    allreward.reset();
    step_ = gift_ = 0;
}

// Without a table the step count is 0 and `claimed` is clamped to 0, so the table has to come
// first. `reached` stays unclamped, because showStatus compares it with turns past the last step.
void StepLadder::setProgress(Int claimed, Int reached) {
    step_ = std::clamp(claimed, Int{0}, stepCount());
    gift_ = reached;
}

bool StepLadder::blockedBySoldOutStep() const {
    // The bound by stepCount() keeps stepAt from wrapping round to the first step when all are
    // claimed.
    return step_ < std::min(gift_, stepCount()) && soldOut(stepAt(step_ + 1));
}

void StepLadder::showSecondsLeft(const Value& seconds) const {
    showTime(timeFormatMin(seconds.num()));
}

void StepLadder::book(const Value& granted) const {
    toast(rules.claimToast);
    grant(granted, rules.grantTexts);
}

void StepLadder::refreshReward() {
    using enum LadderRules::ClaimedSteps;
    // With 5 steps and 2 claimed, InPlace lists turns 1 to 5, Unlisted 3 to 5, and AtTheEnd 3 to
    // 7, where 6 and 7 wrap to steps 1 and 2.
    const Int skipped = rules.claimedSteps == InPlace ? 0 : step_;
    const Int last = stepCount() + (rules.claimedSteps == AtTheEnd ? step_ : 0);
    fillList(ui.list("list_reward"), rules.rowLayout, std::views::iota(skipped + 1, last + 1),
             [this](const View& row, Int turn) { setItemInfo(row, turn); });
}

void StepLadder::setItemInfo(const View& row, Int turn) {
    showStatus(row, turn);
    row.label("lbl_day").setText(headingOf(stepAt(turn)));
    fillList(row.list("list_item"), rules.cellLayout, rules.cells(tables(), stepAt(turn).item),
             [](const View& cell, const RewardCell& reward) {
                 UICommon::loadExternalTexture(cell.image("img_item"), reward.picture);
                 setArtifactGlow(cell["img_item"], reward.glows);
                 cell.label("lbl_name").setText(reward.name);
             });
}

void StepLadder::showStatus(const View& row, Int turn) {
    const bool taken = turn <= step_ || turn > stepCount();
    const bool next = turn == step_ + 1 && !taken;
    // Turn 6 of a table of 5 is a claimed step, yet with 8 reached and `waitingBeforeClaimed` set
    // it counts as waiting.
    const bool waiting = turn > step_ + 1 && turn <= gift_ && (!taken || rules.waitingBeforeClaimed);
    Label& status = row.label("lbl_noreward");
    // Comes before the sold-out test, so the next step, once reached, gets its button even without
    // stock.
    if (next && turn <= gift_) {
        status.setVisible(false);
        onTap(row["btn_getreward"].setVisible(true), [this] { claim(); });
    } else if (soldOut(stepAt(turn))) {
        status.setText("Alles wurde angefordert");
    } else if (waiting) {
        status.setText(rules.waitingText).setColor(UICommon::Green);
    } else {
        status.setText(taken ? rules.claimedText : rules.unreachedText);
    }
}

std::string StepLadder::headingOf(const LadderStep& step) const {
    if (rules.stocked && step.amount >= 0 && step.amount != kEndlessStock) {
        return fmt::format("Erreiche Lv. {}, ({}/{} übrig),  um: zu beanspruchen", step.lv, step.remain, step.amount);
    }
    return fmt::format(fmt::runtime(rules.heading), step.lv);
}

}  // namespace game
