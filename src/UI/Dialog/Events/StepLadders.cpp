/*
 * Two kinds of ladder fetch their table and progress from the server and hand them to the shared
 * drawing code. The ladder of levels loads the table by a request of its own and then asks for the
 * progress; the ladder of days gets both in one reply. The registration at the end pairs each
 * event with a kind and a set of rules that holds its commands, cells and texts.
 */
#include "Model/EventLadders.h"
#include "Model/User.h"
#include "UI/Dialog/Events/StepLadder.h"

namespace game {
namespace {

/// Steps unlocked by the player's level.
class LevelLadder : public StepLadder {
public:
    using StepLadder::StepLadder;
    void onShow() override { reload(); }

private:
    /// `passedAt` is the count of claimed steps at which a sold-out step has just been asked to be passed over.
    void reload(std::optional<Int> passedAt = {});
    void askProgress(std::optional<Int> passedAt);
    void readProgress(const Payload& reply);
    void claim() override;
};

void LevelLadder::reload(std::optional<Int> passedAt) {
    // A table without stock is kept once loaded. A stocked one is fetched on each reload, because
    // its remaining copies change.
    if (allreward && !rules.stocked) return askProgress(passedAt);
    request(rules.table, [this, passedAt](const Payload& reply) {
        allreward = reply.at(2).records<LadderStep>();
        askProgress(passedAt);
    });
}

void LevelLadder::askProgress(std::optional<Int> passedAt) {
    ui.label("lbl_lv").setText(std::to_string(user().ulv));
    askState(rules.info, [this, passedAt](const Payload& reply) {
        // Has to come first: the test below reads the counts that it sets.
        readProgress(reply);
        // A pass that has led nowhere is not asked for again.
        if (!blockedBySoldOutStep() || passedAt == claimed()) return refreshReward();
        // Claims the sold-out step to get past it, then starts over whatever the reply says. With
        // 3 claimed and step 4 sold out, `at` is 3. If the new state says 4 and step 5 is sold out
        // too, the claim is sent again; if it still says 3, the ladder is drawn as it is, which
        // ends the loop.
        sendCommand(rules.claim, [this, at = claimed()](const Payload&) { reload(at); });
    });
}

void LevelLadder::readProgress(const Payload& reply) {
    showSecondsLeft(reply.at(2));
    // A stocked event sends both counts ready-made. Otherwise the claimed count is derived from a
    // level in the reply and the reached count from the player's own level, the latter capped at
    // kHeroSteps.
    if (rules.stocked) return setProgress(reply.at(4).whole(), reply.at(5).whole());
    setProgress(heroStepsUpTo(reply.at(3).whole()), std::min(heroStepsUpTo(user().ulv), kHeroSteps));
}

void LevelLadder::claim() {
    const auto onClaimed = [this](const Payload& reply) {
        book(reply.at(2));
        reload();
    };
    // The copies are shared by the whole server, so a refusal may mean that the stock on screen is
    // out of date. Without stock the list stays as it is.
    const auto onRefused = [this] {
        if (rules.stocked) reload();
    };
    sendCommand(rules.claim, onSuccess(onClaimed, onRefused));
}

/// Steps unlocked by the days on which the player has bought gems.
class DayLadder : public StepLadder {
public:
    using StepLadder::StepLadder;
    void onShow() override;

private:
    void draw(const Value& counts);
    void claim() override;
};

std::vector<LadderStep> daysOf(const Value& table) {
    std::vector<LadderStep> days;
    // The size is read before the push, so that three entries become days 1, 2 and 3. The stock
    // fields stay 0, which has no effect as long as the day ladders are not marked as stocked.
    for (const Value& rewards : table.elements()) days.push_back({std::ssize(days) + 1, rewards.records<ItemStack>()});
    return days;
}

void DayLadder::onShow() {
    // Fixed when the question is asked: the same value goes out as the argument, 1 or 0, and
    // decides whether the table in the reply is read.
    const bool wantsTable = !allreward;
    const auto onState = [this, wantsTable](const Payload& reply) {
        showSecondsLeft(reply.at(2));
        // Set before draw, since setProgress clamps to the length of the table.
        if (wantsTable && reply.at(5).present()) allreward = daysOf(reply.at(5));
        draw(reply);
        ui.label("lbl_day").setText(fmt::format("{}D", reply.at(3).whole()));
    };
    askState(rules.info, onState, {wantsTable ? 1 : 0});
}

// Serves two replies of the same layout: the whole state reply, and the counts nested in the reply
// to a claim. Index 4 holds the claimed steps and 3 the reached ones.
void DayLadder::draw(const Value& counts) {
    setProgress(counts.at(4).whole(), counts.at(3).whole());
    refreshReward();
}

void DayLadder::claim() {
    const auto onClaimed = [this](const Payload& reply) {
        book(reply.at(2));
        // The new counts come with the claim, so no further state request is needed.
        draw(reply.at(3));
    };
    request(rules.claim, onClaimed, {0});
}

}  // namespace

void listStepLadders(Catalog& catalog) {
    using enum LadderRules::ClaimedSteps;
    // Claimed steps move behind the open ones, and those that the reached count still covers show
    // the waiting text.
    addEvent<LevelLadder>(catalog, "Activity10",
                          LadderRules{.table = "getAllAct10RewardInfo",
                                      .info = "getMyAct10Info",
                                      .claim = "getMyAct10Reward",
                                      .claimedSteps = AtTheEnd,
                                      .waitingBeforeClaimed = true,
                                      .cells = cellsWithGearParcel,
                                      .heading = "Erhältlich auf Lv. {}: ",
                                      .waitingText = "Nicht abgeholt"});
    // The stock makes this ladder reload its table each time and pass over sold-out steps. The
    // text for artifacts leaves out the fourth argument, the piece's full name.
    addEvent<LevelLadder>(catalog, "Activity27",
                          LadderRules{.table = "getAllAct27RewardInfo",
                                      .info = "getMyAct27Info",
                                      .claim = "getMyAct27Reward",
                                      .stocked = true,
                                      .claimedSteps = AtTheEnd,
                                      .cells = cellsWithSetParcel,
                                      .heading = "Erhältlich auf Lv. {}: ",
                                      .waitingText = "Nicht abgeholt",
                                      .grantTexts = {.artifact = "Du erhälst: Lv.{} {} {}"}});
    // The day ladders leave `table` null, because DayLadder never requests it.
    addEvent<DayLadder>(catalog, "Activity4",
                        LadderRules{.info = "getStartChargeActInfo",
                                    .claim = "getStartChargeActReward",
                                    .claimedSteps = Unlisted,
                                    .cells = cellsOfEachPiece,
                                    .heading = "Gebühr für {} Tage-Anspruch: ",
                                    .waitingText = "Fertig"});
    addEvent<DayLadder>(catalog, "Activity47",
                        LadderRules{.info = "getAct47Info",
                                    .claim = "getAct47Reward",
                                    .claimedSteps = InPlace,
                                    .rowLayout = "res/ui/activity47-item.json",
                                    .cellLayout = "res/ui/activity47-item-item.json",
                                    .cells = cellsWithLeggings,
                                    .heading = "Charged {} Days（Purchase 300 Gem）,\u00a0Get:",
                                    .waitingText = "Completed",
                                    .claimedText = "Claimed",
                                    .unreachedText = "Uncompleted",
                                    .claimToast = "Claimed",
                                    .grantTexts = {.item = "Got{}*{}", .equipment = "Got{}Lv{}{}"}});
}

}  // namespace game
