/*
 * Shows a growth meter and claims its tiers. The state and points come as a record in the replies
 * to both commands, and refreshInfo() redraws the meter, the rank and the tier from it. No copy is
 * kept between replies, so a claim is sent without a local test and the server decides.
 */
#include "Model/EventOffers.h"
#include "UI/Common/Widgets.h"
#include "UI/Dialog/Events/EventDialog.h"
#include "UI/MainUI.h"

namespace game {
namespace {

constexpr double kAwardFontSize = 18;
constexpr double kInfoFontSize = 20;
constexpr Color kInfoInk{77, 47, 18};
constexpr Int kFullBar = 100;

struct Rank {
    const char* name;
    Color color;
};

// Indexed by the state itself. State 0, before the first tier, has a rank too, hence one entry
// more than there are tiers.
constexpr std::array<Rank, kGrowthTiers + 1> kRanks{{{"Growing", UICommon::Green},
                                                     {"Crying Joker", UICommon::Blue3},
                                                     {"Practical Joke Newcomers", UICommon::Purple},
                                                     {"King of Troublemaker", UICommon::Gold}}};

struct Tier {
    const char* buff;
    const char* effect;
    const char* goods;
    /// With the points of an hour.
    const char* info;
};

// The placeholder takes the tier's number, so tier 1 promises 1 point an hour and tier 2 promises
// 2. These texts are format strings: a literal brace would have to be doubled.
constexpr const char* kFirstInfo =
    "Earn 5 Growth Pts by Advanced Research*1, Quick Combat*1 or buying Boss Ticket*1; Each passing hour will add you "
    "{} Growth Pt.";
constexpr const char* kLaterInfo =
    "Earn 5 Growth Pts by refreshing Mall*1,Advanced Element Research*1,buying Quick Combat*1 or buying Boss Ticket*1; "
    "Earn 20 Growth Pts if you are the champion of Team Battle.Each passing hour will add you {} Growth Pt.";

// Indexed by the tier's number less one.
constexpr std::array<Tier, kGrowthTiers> kTiers{
    {{"Buff Crying Joker\n", "Main Attribute+10%\n", "Essecnce*200\nDust*20\n", kFirstInfo},
     {"Buff Practical Joker\n", "HP+20%\nDMG+20%\n", "Essence*300\nDust*30\n", kLaterInfo},
     {"Buff King of Troublemaker\n", "Double Golds,Exp and Drop Rate\n",
      "Essence*500\nDust*50\nUnique Title-King of Troublemaker\n", kLaterInfo}}};

/// A growth meter whose three tiers each bring a buff and rewards.
class Activity51 : public EventDialog {
public:
    using EventDialog::EventDialog;
    void onShow() override;

private:
    void wire() override;
    void getGift();
    void refreshInfo(const Value& record) const;
    void showRank(Int state) const;
    void showTier(Int number) const;
};

void Activity51::wire() {
    onTap("btn_get", [this] { getGift(); });
}

void Activity51::onShow() {
    askState("getAct51Info", [this](const Payload& reply) {
        refreshInfo(reply.at(2));
        showTime(reply.at(3)["timenote"]);
    });
}

void Activity51::getGift() {
    // The reply holds the rewards at 2 and the new record at 3, while getAct51Info has its record
    // at 2.
    request("getAct51Reward", [this](const Payload& reply) {
        refreshInfo(reply.at(3));
        get<MainUI>().showBuff();
        grant(reply.at(2), {.item = "You got: {}*{}"});
    });
}

void Activity51::refreshInfo(const Value& record) const {
    const Int state = record["v1"].whole();
    const Int points = std::clamp(record["v10"].whole(), Int{0}, kFullGrowth);
    // Multiplied first and divided as double, so no integer division drops the fraction before
    // toint(). Half of kFullGrowth gives 50.
    const Int percent = toint(static_cast<double>(points * kFullBar) / kFullGrowth);
    ui.label("lbl_grow").setText(fmt::format("Growth Pts{}/{}", points, kFullGrowth));
    ui.bar("pbr_grow").setPercent(static_cast<double>(percent));
    showRank(state);
    // Shows the tier to be earned next: state 0 gives tier 1 and state 2 gives tier 3. State 3 has
    // no next one and stays at tier 3.
    showTier(std::clamp(state + 1, Int{1}, kGrowthTiers));
    // Both conditions are needed; in the last state with a meter that is not full, the button
    // stays.
    const bool done = state == kGrowthTiers && points == kFullGrowth;
    ui["btn_get"].setVisible(!done);
    ui["lbl_done"].setVisible(done);
}

void Activity51::showRank(Int state) const {
    Label& label = ui.label("lbl_buff");
    label.setText("");
    // Out of range, at() would throw, so an unknown state leaves the label blank.
    if (state >= 0 && state <= kGrowthTiers) label.setText(kRanks.at(state).name).setColor(kRanks.at(state).color);
}

// Expects a number from 1 to kGrowthTiers, which the clamp in refreshInfo() ensures.
void Activity51::showTier(Int number) const {
    const Tier& tier = kTiers.at(number - 1);
    showText(ui["pnl_award"],
             {RTE(tier.buff, kAwardFontSize, UICommon::Gold), RTE(tier.effect, kAwardFontSize, UICommon::Green),
              RTE(tier.goods, kAwardFontSize, UICommon::Purple)});
    showText(ui["pnl_info"], {RTE(fmt::format(fmt::runtime(tier.info), number), kInfoFontSize, kInfoInk)});
}

}  // namespace

void listGrowthBuff(Catalog& catalog) {
    addEvent<Activity51>(catalog, "Activity51");
}

}  // namespace game
