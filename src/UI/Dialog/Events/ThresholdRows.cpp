/*
 * Shows event pages whose rows each stand for one gem threshold. RowRules describes a page: where
 * its rows come from, which functions caption and mark them, and which command claims. onShow asks
 * for the state, and refreshInfo takes each rung's flag and the running total from it, then draws
 * the rows through setItemInfo. A tap on a row claims its rung; in the base class the reply goes
 * back through refreshInfo, so rungs_ follows the latest state record.
 */
#include "Model/EventLadders.h"
#include "UI/Common/RefillList.h"
#include "UI/Dialog/Events/EventDialog.h"
#include "UI/Dialog/Events/EventWidgets.h"

namespace game {
namespace {

// Paired by position with kSevenTiers for Activity45: 10 roses belong to the first threshold, 520
// to the seventh. Adding or dropping an entry means changing both.
constexpr std::array<Int, 7> kRoses{10, 20, 30, 60, 80, 200, 520};

// Number, threshold, amount and goods are fixed when the ladder is built; flag and reached are
// overwritten by each refreshInfo.
struct Rung {
    // Counts from 1. It selects the rung's flag in the state record and, for rows in the page, the
    // widget suffix.
    Int number = 0;
    Int threshold = 0;
    Int amount = 0;  ///< The packets, roses or rebate of a built-in row.
    std::vector<ItemStack> goods;
    Int flag = 0;  ///< 0 until it is claimed.
    bool reached = false;
};

/// The widgets of a row: those of a list entry, or those of the page that bear the row's number.
struct RowWidgets {
    View view;
    // Empty for a list entry, whose widgets have plain names. For row 3 of a page it is "3", so
    // "lbl_charge" is looked up as "lbl_charge3".
    std::string suffix;

    Label& label(const std::string& name) const { return view.label(name + suffix); }
    Button& button(const std::string& name) const { return view.button(name + suffix); }
};

void captionRedPackets(const ConfigData&, const RowWidgets& row, const Rung& rung) {
    row.label("lbl_num").setText(numbered("Rotes Paket", rung.amount));
    row.label("lbl_cost").setText(numbered("Ausgegeben", rung.threshold));
}

void captionRoses(const ConfigData&, const RowWidgets& row, const Rung& rung) {
    row.label("lbl_num").setText(numbered("Rosen schicken", rung.amount));
    row.label("lbl_cost").setText(fmt::format(" {} Edelsteine aufgeschlagen", rung.threshold));
}

void captionRebate(const ConfigData&, const RowWidgets& row, const Rung& rung) {
    row.label("lbl_charge").setText(fmt::format("{}Edelst.", rung.threshold));
    row.label("lbl_reward").setText(fmt::format("{}Edelst.", rung.amount));
}

void captionGoods(const ConfigData& tables, const RowWidgets& row, const Rung& rung) {
    row.label("lbl_charge").setText(fmt::format("{} Edelsteine aufgeladen.", rung.threshold));
    std::string text;
    for (const ItemStack& reward : rung.goods) text += rewardCaption(tables, reward) + " ";
    row.label("lbl_item").setText(text);
    // The first reward that isn't gems supplies the picture; a list with gems alone, or an empty
    // one, falls back to the gem picture.
    const auto other = std::ranges::find_if(rung.goods, [](const ItemStack& it) { return it.itemid != kItemGems; });
    // The image name goes without the row's suffix, so this caption fits list entries; rows in a
    // page would all draw on the same image.
    showRewardPicture(tables, row.view.image("img_item"), other == rung.goods.end() ? ItemStack{kItemGems} : *other);
}

// The title follows the flag alone, while the green picture also needs the threshold reached. An
// unreached row therefore reads "Anspruch" on wood.
void markRedPackets(const RowWidgets& row, const Rung& rung) {
    row.button("btn_reward").setTitle(rung.flag == 1 ? "Beansprucht" : "Anspruch");
    const bool waiting = rung.reached && rung.flag == 0;
    row.button("btn_reward").setImage(waiting ? "res/ui/skin/button_green.png" : "res/ui/skin/button_wood.png");
}

// Looks at the threshold only and ignores the flag, which fits a page without a claim command.
void markRoses(const RowWidgets& row, const Rung& rung) {
    row.label("lbl_state").setText(rung.reached ? "Versandt" : "Unvollständ.");
    row.label("lbl_state").setColor(rung.reached ? UICommon::Green : UICommon::White);
}

// Shows either the button or the state text, never both. Reached with flag 0 gives the button,
// unreached with flag 0 gives "Unvollständ.", and a flag other than 0 gives "Beansprucht" whether
// reached or not.
void offerOrTell(const RowWidgets& row, const Rung& rung, Color unreached, Color claimed) {
    const bool waiting = rung.reached && rung.flag == 0;
    row.button("btn_get").setVisible(waiting);
    Label& state = row.label("lbl_state");
    state.setText(rung.flag == 0 ? "Unvollständ." : "Beansprucht");
    state.setColor(rung.flag == 0 ? unreached : claimed).setVisible(!waiting);
}

void markRebate(const RowWidgets& row, const Rung& rung) {
    // With another flag value the row's button and state text stay as they were.
    if (rung.flag == 0 || rung.flag == 1) offerOrTell(row, rung, UICommon::WhiteE, UICommon::White);
}

void markGoods(const RowWidgets& row, const Rung& rung) {
    constexpr Color kDarkRed{153, 0, 0};
    constexpr Color kDarkGreen{40, 132, 0};
    offerOrTell(row, rung, kDarkRed, kDarkGreen);
}

struct RowRules {
    const char* info;
    /// Empty when the information reply brings the rows.
    Tiers thresholds;
    // Read by the same index as the thresholds, so it must be at least as long. The span owns
    // nothing, so the array behind it has to outlive the rules.
    std::span<const Int> amounts;
    /// Without one, the rows stand in the page.
    const char* rowLayout = nullptr;
    void (*caption)(const ConfigData&, const RowWidgets&, const Rung&);
    void (*mark)(const RowWidgets&, const Rung&);
    /// In the state record, row 1 has its flag in "v" and `firstFlag`.
    Int firstFlag = 1;
    // The field of the state record that is compared with the thresholds.
    std::string_view totalField;
    // A format with one placeholder for the total; when empty, lbl_total isn't looked up at all.
    std::string_view totalText;

    // Null leaves the rows without a tap handler.
    const char* claim = nullptr;
    const char* claimButton = "btn_get";
    // Selects which field of the rung the claim command sends. For rung 2 with threshold 500 the
    // default sends 2, and &Rung::threshold sends 500.
    Int Rung::*claimedBy = &Rung::number;
};

/// One row for each gem threshold, claimed by its own button if at all.
class ThresholdRows : public EventFamily<RowRules> {
public:
    using EventFamily::EventFamily;
    void onShow() override;

protected:
    // Virtual because RedPackets has to check the rung before it asks, and treats the reply
    // differently.
    virtual void getReward(const Rung& rung);
    void refreshInfo(const Value& state);

private:
    std::vector<Rung> builtInRungs() const;
    void setItemInfo(const RowWidgets& row, const Rung& rung);
    RowWidgets pageRow(const Rung& rung) const { return {ui, std::to_string(rung.number)}; }

    std::vector<Rung> rungs_;
};

// Turns a table of reward lists keyed by threshold into rungs. Numbers are given only after
// sorting, since they select the flags: keys 500, 100 and 1000 become rungs 2, 1 and 3.
std::vector<Rung> rungsOf(const Value& table) {
    std::vector<Rung> rungs;
    for (const auto& [threshold, goods] : table.members()) {
        rungs.push_back({.threshold = toint(threshold), .goods = goods.records<ItemStack>()});
    }
    std::ranges::sort(rungs, {}, &Rung::threshold);
    Int number = 0;
    for (Rung& rung : rungs) rung.number = ++number;
    return rungs;
}

std::vector<Rung> ThresholdRows::builtInRungs() const {
    std::vector<Rung> rungs;
    for (const Int threshold : rules.thresholds) {
        // The size before the insertion gives both values: the first rung gets number 1 and
        // amounts[0], the second number 2 and amounts[1].
        rungs.push_back({std::ssize(rungs) + 1, threshold, rules.amounts[rungs.size()]});
    }
    return rungs;
}

void ThresholdRows::onShow() {
    showListedTime();
    askState(rules.info, [this](const Payload& reply) {
        // The rungs have to be rebuilt before refreshInfo, which fills in their flags and draws
        // them.
        if (rules.thresholds.empty()) rungs_ = rungsOf(reply.at(3));
        refreshInfo(reply.at(2));
    });
    // refreshInfo walks rungs_, so built-in rungs must be in place by the time the reply is
    // handled.
    if (!rules.thresholds.empty()) rungs_ = builtInRungs();
    // List rows are made by refillList once the state is known. Rows in the page already exist, so
    // they can get their captions at once; their marks wait for the reply.
    if (rules.rowLayout) return;
    for (const Rung& rung : rungs_) rules.caption(tables(), pageRow(rung), rung);
}

void ThresholdRows::refreshInfo(const Value& state) {
    const Int total = state[rules.totalField].whole();
    if (!rules.totalText.empty()) ui.label("lbl_total").setText(fmt::format(fmt::runtime(rules.totalText), total));
    for (Rung& rung : rungs_) {
        // With firstFlag 2, rung 1 reads "v2" and rung 3 reads "v4", which leaves "v1" free for
        // the total. With firstFlag 1, rung 1 reads "v1".
        rung.flag = state[numbered("v", rules.firstFlag + rung.number - 1)].whole();
        // Meeting the threshold exactly is enough.
        rung.reached = total >= rung.threshold;
    }
    if (rules.rowLayout) {
        refillList(ui.list("list_item"), rules.rowLayout, rungs_,
                   [this](const View& row, const Rung& rung) { setItemInfo({row}, rung); });
    } else {
        for (const Rung& rung : rungs_) setItemInfo(pageRow(rung), rung);
    }
}

void ThresholdRows::setItemInfo(const RowWidgets& row, const Rung& rung) {
    rules.caption(tables(), row, rung);
    rules.mark(row, rung);
    // The handler keeps its own copy of the rung, so it doesn't depend on rungs_, which a later
    // onShow may replace. It sees the flag and reached as they were when the row was drawn.
    if (rules.claim) onTap(row.button(rules.claimButton), [this, rung] { getReward(rung); });
}

void ThresholdRows::getReward(const Rung& rung) {
    const auto onClaimed = [this](const Payload& reply) {
        // Position 2 of the reply must hold a full state record like that of the information
        // reply, because the total and all flags are read from it again.
        refreshInfo(reply.at(2));
        grant(reply.at(3));
    };
    request(rules.claim, onClaimed, {rung.*rules.claimedBy});
}

/// Its buttons are always on offer, a claim redraws nothing, and it sells packets as well.
class RedPackets : public ThresholdRows {
public:
    using ThresholdRows::ThresholdRows;

private:
    void wire() override {
        onTap("btn_buy", [this] { buy(); });
    }
    void getReward(const Rung& rung) override;
    void buy();
};

void RedPackets::getReward(const Rung& rung) {
    // markRedPackets never hides the button, so a tap can come from an unreached or claimed rung
    // and both cases are stopped here.
    if (!passes({{rung.reached, "Unvollst."}, {rung.flag == 0, "Beansprucht"}})) return;
    request(rules.claim, [this](const Payload& reply) { grant(reply.at(3)); }, {rung.number});
}

void RedPackets::buy() {
    constexpr GemStep kPurchase{.ask = GemStep::Ask::UntilSent,
                                .question = "Kostet {} Edelsteine, wirklich fortfahren?",
                                .tooFew = "Mehr Edelsteine benötigt.",
                                .receiptColor = kNoticeYellow};
    payGems(kPurchase, {.cost = kRedPacketPrice, .command = "getAct41Reward1", .onPaid = [this](const Payload& reply) {
                            // Unlike a claim, a purchase brings a new state record, so the spent
                            // total and the rows are drawn again before the goods are granted.
                            refreshInfo(reply.at(2));
                            grant(reply.at(3));
                        }});
}

}  // namespace

void listThresholdRows(Catalog& catalog) {
    addEvent<RedPackets>(catalog, "Activity41",
                         RowRules{.info = "getAct41Info",
                                  .thresholds = kRedPacketTiers,
                                  .amounts = kRedPackets,
                                  .rowLayout = "res/ui/activity41-item.json",
                                  .caption = captionRedPackets,
                                  .mark = markRedPackets,
                                  .totalField = "v10",
                                  .totalText = "Edelsteine ausgegeben: {} Edelsteine",
                                  .claim = "getAct41Reward2",
                                  .claimButton = "btn_reward"});
    const auto add = [&](const char* name, const RowRules& rules) { addEvent<ThresholdRows>(catalog, name, rules); };
    add("Activity45", {.info = "getAct45Info",
                       .thresholds = kSevenTiers,
                       .amounts = kRoses,
                       .rowLayout = "res/ui/activity45-item.json",
                       .caption = captionRoses,
                       .mark = markRoses,
                       .totalField = "v9"});
    // No row layout is given, so the rows are page widgets with numbered names. "v1" holds the
    // total, hence the flags start at "v2".
    add("Activity48", {.info = "getAct48Info",
                       .thresholds = kRebateTiers,
                       .amounts = kRebates,
                       .caption = captionRebate,
                       .mark = markRebate,
                       .firstFlag = 2,
                       .totalField = "v1",
                       .totalText = "Gekauft: {}Edelst.",
                       .claim = "getAct48Reward"});
    // No thresholds are given, so the rungs are built from the table in the reply, and a claim
    // sends the threshold instead of the row number.
    add("Activity50", {.info = "getAct50Info",
                       .rowLayout = "res/ui/activity50-item.json",
                       .caption = captionGoods,
                       .mark = markGoods,
                       .firstFlag = 2,
                       .totalField = "v1",
                       .totalText = "Aufgeladen{}Edelst.",
                       .claim = "getAct50Reward",
                       .claimedBy = &Rung::threshold});
}

}  // namespace game
