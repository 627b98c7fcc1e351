/*
 * Shows event pages with a fixed ladder of tiers and a mark for each tier. TierRules supplies a
 * reader, which turns the page's reply into a TierProgress, and a marker, which draws one tier's
 * state. Replies to the information command reach draw, which also keeps the total for the next
 * reader call. After a claim the page is drawn either from the claim's own reply or from a fresh
 * request, as the rules say.
 */
#include "Model/EventLadders.h"
#include "UI/Common/Widgets.h"
#include "UI/Dialog/Events/EventDialog.h"
#include "UI/Dialog/Events/EventWidgets.h"

namespace game {
namespace {

/// What one reply says about a ladder.
struct TierProgress {
    Int total = 0;
    // In ladder order: index 0 is tier 1.
    std::vector<TierState> marks;
    Value time;
    /// Reward lists under their tiers' thresholds in charge units.
    Value rewards;
};

// Here claimed is a count of tiers from the bottom, not a threshold. With five tiers, three
// reached and one claimed, the marks are Claimed, Claimable, Claimable, Unreached, Unreached. The
// loop ends at the reached tiers, so a higher claimed count can't mark an unreached tier as
// claimed.
TierProgress countedProgress(Tiers tiers, Int total, Int claimed, const Value& time, const Value& rewards = {}) {
    std::vector marks(tiers.size(), TierState::Unreached);
    for (Int tier = 1; tier <= tiersReached(tiers, total); ++tier) {
        marks[tier - 1] = tier <= claimed ? TierState::Claimed : TierState::Claimable;
    }
    return {total, marks, time, rewards};
}

TierProgress readDailyBonus(const Payload& reply, Int /*lastTotal*/) {
    // The record names the last claimed step by its threshold, while countedProgress wants a tier
    // number; tierOf converts it.
    const Int claimed = tierOf(kDailyChargeTiers, reply.at(2)["act12step"].whole());
    return countedProgress(kDailyChargeTiers, reply.at(2)["act12num"].whole(), claimed, reply.at(3));
}

TierProgress readChargeBonus(const Payload& reply, Int /*lastTotal*/) {
    const Int claimed = tierOf(kFiveTiers, reply.at(2)["act20step"].whole());
    return countedProgress(kFiveTiers, reply.at(2)["act20num"].whole(), claimed, reply.at(3));
}

TierProgress readTreasury(const Payload& reply, Int /*lastTotal*/) {
    // The step is either a count of tiers or a threshold.
    const Int step = reply.at(2)["v2"].whole();
    // A value no larger than the number of tiers is taken as a count, so 2 means two claimed
    // tiers; a larger one is looked up as a threshold. This holds only while every threshold is
    // larger than the number of tiers.
    const Int claimed = step <= std::ssize(kFiveTiers) ? step : tierOf(kFiveTiers, step);
    return countedProgress(kFiveTiers, reply.at(2)["v1"].whole(), claimed, reply.at(4), reply.at(3));
}

// Flags are stored under the thresholds in charge units. A tier is either Claimed or Unreached
// here and the total stays 0, so this reader suits a page without a claim button or total text.
TierProgress readPatronage(const Payload& reply, Int /*lastTotal*/) {
    TierProgress progress{.time = reply.at(4), .rewards = reply.at(3)};
    for (const Int key : kFiveTiersInUnits) {
        const bool done = reply.at(2)[std::to_string(key)].whole() == 1;
        progress.marks.push_back(done ? TierState::Claimed : TierState::Unreached);
    }
    return progress;
}

TierProgress readBigSpending(const Payload& reply, Int lastTotal) {
    // Activity43 also draws its claim replies with this reader. When "v10" is missing the previous
    // total stands; a total of 0 would turn waiting tiers into unreached ones.
    TierProgress progress{.total = reply.at(2)["v10"].wholeIfPresent().value_or(lastTotal)};
    for (const Int threshold : kSevenTiers) {
        // The flag's number is the tier's place in the ladder, so the third threshold reads "v3".
        const Int flag = reply.at(2)[numbered("v", tierOf(kSevenTiers, threshold))].whole();
        const bool waiting = flag == 0 && progress.total >= threshold;
        // A flag of 1 counts as claimed even if the total is below the threshold; a flag other
        // than 0 or 1 ends up as Unreached.
        progress.marks.push_back(flag == 1 ? TierState::Claimed
                                 : waiting ? TierState::Claimable
                                           : TierState::Unreached);
    }
    return progress;
}

void markWithWords(const View& view, Int tier, TierState state) {
    struct Look {
        const char* word;
        Color color;
        const char* gift;
    };
    // Indexed by the numeric value of the state, so the entries must keep the order of TierState,
    // and a new state needs an entry here or the lookup runs past the end.
    constexpr Look kByState[] = {{"Incomplete", {255, 0, 0}, "res/ui/img_activity/images_13_02.png"},
                                 {"Unclaimed", {30, 144, 255}, "res/ui/img_activity/images_13_02.png"},
                                 {"Claimed", {46, 139, 87}, "res/ui/img_activity/images_13_03.png"}};
    const Look& look = kByState[static_cast<int>(state)];
    view.label(numbered("lbl_type", tier)).setText(look.word).setColor(look.color);
    view.image(numbered("img", tier)).setImage(look.gift);
}

void markWithChest(const View& view, Int tier, TierState state) {
    view.image(numbered("Img_type", tier)).setImage(tierBadge(state));
    // Unreached and Claimable share one chest picture; telling them apart is left to the badge set
    // above.
    view.image(numbered("img", tier))
        .setImage(state == TierState::Claimed ? "res/ui/img_activity/images_23_04.png"
                                              : "res/ui/img_activity/images_23_03.png");
}

void markWithBadge(const View& view, Int tier, TierState state) {
    view.image(numbered("img_state", tier)).setImage(tierBadge(state));
}

struct TierRules {
    const char* info;
    // lastTotal is the total of the previous reply, for a reply that may leave it out.
    TierProgress (*read)(const Payload&, Int lastTotal);
    void (*mark)(const View&, Int tier, TierState);
    // Asks for the state from wire as well as from onShow.
    bool asksOnCreation = false;
    bool listedTime = false;
    std::string_view totalLabel = "lbl_new";
    std::string_view totalText;
    /// The commands that fetch the reward texts; only a refusal of the first is toasted.
    const char* rewardsOnCreation = nullptr;
    const char* rewardsOnShowing = nullptr;
    std::vector<const char*> explanation;

    // Null when the page has nothing to claim; no button is wired then.
    const char* claim = nullptr;
    std::string_view claimButton = "btn_buy";
    // The position of the granted goods in the claim reply.
    Int grantedAt = 3;
    /// Otherwise the state is asked for again.
    bool claimBringsState = false;
    GrantTexts grantTexts;
};

/// A fixed ladder of gem thresholds, each with a mark, and at most one button that claims.
class TierMarks : public EventFamily<TierRules> {
public:
    using EventFamily::EventFamily;
    void onShow() override;

private:
    void wire() override;
    void explain() const;
    void refreshInfo();
    void draw(const Payload& reply);
    void showRewardTable(const Value& table) const;
    void showReward(Int tier, const Value& rewards) const;
    void getGift();

    // Outlives a single reply because it is handed to the next reader call as lastTotal.
    Int total_ = 0;
};

void TierMarks::wire() {
    // Starts again from 0, so a total from before the wiring can't serve as the fallback in
    // readBigSpending.
    total_ = 0;
    if (rules.claim) onTap(rules.claimButton, [this] { getGift(); });
    if (!rules.explanation.empty()) explain();
    if (rules.rewardsOnCreation) {
        request(rules.rewardsOnCreation, [this](const Payload& reply) { showRewardTable(reply.at(2)); });
    }
    if (rules.asksOnCreation) refreshInfo();
}

void TierMarks::explain() const {
    constexpr double kSize = 18;
    constexpr Color kSienna{160, 82, 45};
    TextRuns runs;
    for (const char* line : rules.explanation) runs.push_back(RTE(line, kSize, kSienna));
    showCentredText(ui["pnl_txt"], runs);
}

void TierMarks::onShow() {
    if (rules.listedTime) showListedTime();
    if (rules.rewardsOnShowing) {
        sendCommand(rules.rewardsOnShowing, [this](const Payload& reply) {
            if (succeeded(reply)) showRewardTable(reply.at(2));
        });
    }
    refreshInfo();
}

void TierMarks::refreshInfo() {
    askState(rules.info, [this](const Payload& reply) { draw(reply); });
}

void TierMarks::draw(const Payload& reply) {
    const TierProgress progress = rules.read(reply, total_);
    // Stored only after the reader has run, since the reader is given the old value.
    total_ = progress.total;
    showTime(progress.time, "Label_55");
    if (!rules.totalText.empty())
        ui.label(rules.totalLabel).setText(fmt::format(fmt::runtime(rules.totalText), total_));
    Int tier = 0;
    for (const TierState state : progress.marks) rules.mark(ui, ++tier, state);
    for (const auto& [key, rewards] : progress.rewards.members()) {
        // The keys are thresholds in charge units. A lookup that gives less than 1 is raised to 1,
        // so such a list lands in "lbl_msg1" instead of a label that has no tier.
        showReward(std::max(tierOf(kFiveTiersInUnits, toint(key)), Int{1}), rewards);
    }
}

// Walks as many tiers as kFiveTiers has, whatever ladder the page's reader uses, so the table and
// the page's labels must cover that many. A tier's reward list sits at position 1 of its entry.
void TierMarks::showRewardTable(const Value& table) const {
    for (Int tier = 1; tier <= std::ssize(kFiveTiers); ++tier) showReward(tier, table.at(tier).at(1));
}

void TierMarks::showReward(Int tier, const Value& rewards) const {
    std::string text;
    for (const ItemStack& reward : rewards.records<ItemStack>()) text += " " + rewardCaption(tables(), reward);
    ui.label(numbered("lbl_msg", tier)).setText(text);
}

// The command is sent without a tier, which is why one button serves the whole ladder.
void TierMarks::getGift() {
    request(rules.claim, [this](const Payload& reply) {
        // draw reads this reply with the page's normal reader, so a claim that brings the state
        // must be laid out like the information reply, with its goods at grantedAt.
        if (rules.claimBringsState) draw(reply);
        grant(reply.at(rules.grantedAt), rules.grantTexts);
        // The claim reply held no state to draw, so the marks change only once this new request is
        // answered.
        if (!rules.claimBringsState) refreshInfo();
    });
}

}  // namespace

void listTierMarks(Catalog& catalog) {
    const auto add = [&](const char* name, const TierRules& rules) { addEvent<TierMarks>(catalog, name, rules); };
    add("Activity12",
        {.info = "getAct12UgInfo",
         .read = readDailyBonus,
         .mark = markWithWords,
         .totalText = "{} Gems",
         .rewardsOnCreation = "getAct12AllRewardInfo",
         .explanation = {"Buy a required amount of gems every day during the event to claim superb rewards;\n",
                         "Buy 3000 Gems each day to claim all rewards;\n",
                         "Charge record resets at 00:00 server time."},
         .claim = "getAct12UgReward",
         .grantTexts = {.item = "You got: {}*{}", .equipment = "You got: Lv.{} {}{}"}});
    add("Activity20", {.info = "getAct20UgInfo",
                       .read = readChargeBonus,
                       .mark = markWithChest,
                       .totalText = " {} Edelsteine ",
                       .rewardsOnShowing = "getAct20AllRewardInfo",
                       .claim = "getAct20UgReward"});
    // The claim reply has its goods at position 2, where claimBringsState would expect a state
    // record, so the state is asked for again.
    add("Activity28", {.info = "getAct28Info",
                       .read = readTreasury,
                       .mark = markWithChest,
                       .totalText = " {} Edelsteine ",
                       .claim = "getAct28Reward",
                       .grantedAt = 2});
    // Without a claim command and total text, the page only displays marks, rewards and time.
    add("Activity30", {.info = "getAct30Info", .read = readPatronage, .mark = markWithChest, .asksOnCreation = true});
    add("Activity43", {.info = "getAct43Info",
                       .read = readBigSpending,
                       .mark = markWithBadge,
                       .listedTime = true,
                       .totalLabel = "lbl_total",
                       .totalText = "Edelsteine ausgegeben: {} Edelsteine",
                       .claim = "getAct43Reward",
                       .claimButton = "btn_get",
                       .claimBringsState = true});
}

}  // namespace game
