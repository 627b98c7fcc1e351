#pragma once

#include "UI/Dialog/Events/EventDialog.h"
#include "UI/Dialog/Events/RewardCells.h"

namespace game {

struct LadderStep {
    Int lv = 0;  ///< The level, or the count of days, that unlocks it.
    std::vector<ItemStack> item;
    /// The copies left for the whole server, and those there were.
    Int remain = 0;
    Int amount = 0;

    static LadderStep from(const Value& record);
};

struct LadderRules {
    enum class ClaimedSteps { InPlace, AtTheEnd, Unlisted };

    const char* table = nullptr;
    const char* info;
    const char* claim;
    /// Whether the steps have a stock, and so can sell out.
    bool stocked = false;
    ClaimedSteps claimedSteps;
    /// Whether a step at the end counts as waiting when more steps are reached than the table has.
    bool waitingBeforeClaimed = false;

    const char* rowLayout = "res/ui/activity4-item.json";
    const char* cellLayout = "res/ui/activity4-item-item.json";
    RewardCells (*cells)(const ConfigData&, const std::vector<ItemStack>&);
    /// "{}" is the step's `lv`.
    std::string_view heading;
    const char* waitingText;
    const char* claimedText = "Beansprucht";
    const char* unreachedText = "Unvollständ.";
    const char* claimToast = "Beansprucht!";
    GrantTexts grantTexts;
};

/// Steps that are claimed strictly in order. It draws them; the ladders of levels and of days each ask for their
/// state in their own way.
class StepLadder : public EventFamily<LadderRules> {
public:
    using EventFamily::EventFamily;

protected:
    /// Claims the next step.
    virtual void claim() = 0;

    void setProgress(Int claimed, Int reached);
    Int claimed() const { return step_; }
    /// Whether the next step is reached but has sold out.
    bool blockedBySoldOutStep() const;
    void refreshReward();
    void showSecondsLeft(const Value& seconds) const;
    void book(const Value& granted) const;

    /// Absent until the server has sent the table in this login.
    std::optional<std::vector<LadderStep>> allreward;

private:
    void wire() final;
    Int stepCount() const { return allreward ? std::ssize(*allreward) : 0; }
    bool soldOut(const LadderStep& step) const { return rules.stocked && step.remain < 1; }
    /// Turns count the steps from 1, and on past the last for the claimed ones at the end.
    const LadderStep& stepAt(Int turn) const { return (*allreward)[(turn - 1) % stepCount()]; }
    void setItemInfo(const View& row, Int turn);
    void showStatus(const View& row, Int turn);
    std::string headingOf(const LadderStep& step) const;

    Int step_ = 0;
    Int gift_ = 0;
};

}  // namespace game
