/*
 * Shows how far the player is behind the world level and lets those far enough behind claim extra
 * experience for the hours accrued. refreshExp is the entry for both the opening reply and a
 * claim's reply: it decides eligibility, sets the two time values and redraws the offer. A claim
 * is free or paid; the paid ones first ask for confirmation, and all of them end in claim.
 */
#include "Model/EventLadders.h"
#include "Model/TimeFormats.h"
#include "Model/User.h"
#include "UI/Bag/BagUI.h"
#include "UI/Dialog/Competition/PvpRank.h"
#include "UI/Dialog/Events/EventDialog.h"
#include "UI/Dialog/Events/EventWidgets.h"
#include "UI/HelpText.h"

namespace game {
namespace {

constexpr double kLineSize = 20;

struct ExpInfo {
    Int mlv = 0;     ///< The world level.
    Int ts = 0;      ///< The seconds accrued since the last claim.
    Int getexp = 0;  ///< The extra experience of one hour.
    Int winexp = 0;  ///< What an hour of fighting brings.

    static ExpInfo from(const Value& record) {
        return {record["mlv"].whole(), record["ts"].whole(), record["getexp"].whole(), record["winexp"].whole()};
    }
};

struct PaidClaim {
    CatchUpKind kind;
    Int pricePerHour;
    // Points to a member of User, so the balance is read when the player confirms, not when the
    // offer is set up.
    Int User::*purse;
    std::string_view question;
    const char* tooLittle;
};
constexpr PaidClaim kForGold{kCatchUpForGold, kCatchUpGoldPerHour, &User::ucoin,
                             "Bist Du sicher, dass Du {} Gold ausgeben willst um 2X Exp zu kaufen?",
                             "Mehr Gold erforderlich!"};
constexpr PaidClaim kForGems{kCatchUpForGems, kCatchUpGemsPerHour, &User::ug,
                             "Bist Du sicher, dass Du {} Edelsteine ausgeben willst um 5X Exp zu kaufen?",
                             "Mehr Edelsteine erforderlich!"};

/// Extra experience, by the hour, for those far behind the world level.
class Activity31 : public EventDialog {
public:
    using EventDialog::EventDialog;
    void onShow() override;

private:
    void wire() override;
    void refreshExp(const ExpInfo& info);
    void showLevels(Int gap) const;
    void showOffer(const ExpInfo& info) const;
    void tick();
    bool hasReward() const { return passes({{hours() >= 1, "Keine Belohnung."}}); }
    void offer(const PaidClaim& paid);
    void claim(CatchUpKind kind);
    void book(const ItemStack& entry) const;
    // Only full hours count: 7199 seconds are 1 hour. It uses leftTime_, not the running clock, so
    // the amounts match what was drawn.
    Int hours() const { return leftTime_ / kSecondsPerHour; }
    // Charges at least one hour, so a price is shown even before the first hour is full; hasReward
    // still stops the claim itself.
    Int price(const PaidClaim& paid) const { return paid.pricePerHour * std::max(hours(), Int{1}); }

    Int leftTime_ = 0;
    /// The clock on show. It runs on, while what can be claimed stays as drawn.
    Int time_ = 0;
};

void Activity31::wire() {
    // Until a reply brings accrued time, no hour is on record and hasReward refuses every claim.
    leftTime_ = time_ = 0;
    everySecond([this] { tick(); });
    onTap("btn_free", [this] {
        if (hasReward()) claim(kCatchUpFree);
    });
    onTap("btn_coin", [this] { offer(kForGold); });
    onTap("btn_gold", [this] { offer(kForGems); });
    get<HelpText>().openOnTap(ui["btn_help"], "Activity31Help");
    onTap("btn_check", [this] { showDialog<PvpRank>(kExperienceBoard); });
}

void Activity31::onShow() {
    askState("getAct31Info", [this](const Payload& reply) { refreshExp(ExpInfo::from(reply.at(2))); });
}

void Activity31::refreshExp(const ExpInfo& info) {
    const Int gap = info.mlv - user().ulv;
    // A gap equal to the limit is not enough; it has to be larger.
    const bool eligible = gap > kWorldLevelGap;
    ui.label("lb_topLv").setText(numbered("Lv.", info.mlv));
    ui["pnl_see"].setVisible(eligible);
    ui["pnl_nosee"].setVisible(!eligible);
    showLevels(gap);
    // The panel with the offer is hidden now, so the time values and amounts are left as they
    // were.
    if (!eligible) return;
    leftTime_ = time_ = info.ts;
    showOffer(info);
}

void Activity31::showLevels(Int gap) const {
    const auto white = [](const char* text) { return RTE(text, kLineSize, UICommon::White); };
    TextRuns runs{white("Mein Level: "), RTE(std::to_string(user().ulv), kLineSize, UICommon::Green)};
    if (gap > kWorldLevelGap) {
        runs.insert(runs.end(), {white(" Lv. v. Weltlevel. "), RTE(std::to_string(gap), kLineSize, UICommon::Red),
                                 white(" Level")});
    } else {
        // The 15 is written into the text, so a change of kWorldLevelGap has to be made here too.
        runs.push_back(white("Innerhalb 15 Levels vor der erreichung des Welt Levels."));
    }
    showRunsApart(ui["pnl_lv"], runs).setAlign(engine::Align::Centre);
}

void Activity31::showOffer(const ExpInfo& info) const {
    const auto perHour = static_cast<double>(info.getexp);
    // Guards the division when fighting brings nothing. With 150 extra and 600 from fighting per
    // hour the bonus is 25 percent.
    const Int bonusPercent = info.winexp == 0 ? 0 : floorOf(perHour * 100 / static_cast<double>(info.winexp));
    ui.label("lb_exp").setText(fmt::format("Exp verfügbar: {}", wholePart(perHour * static_cast<double>(hours()))));
    // The experience still missing for the next level, held at 0 when the player already has more
    // than needed.
    ui.label("lb_1").setText(std::to_string(std::max(user().ulvExpMax - user().uexp, Int{0})));
    ui.label("lb_2").setText(fmt::format("{}/H", info.winexp));
    ui.label("lb_3").setText(fmt::format("{}%", bonusPercent));
    ui.label("lbm_ug").setText(std::to_string(price(kForGems)));
    ui.label("lbm_coin").setText(std::to_string(price(kForGold)));
}

void Activity31::tick() {
    // From a full hour on, the message replaces the clock and time_ stops counting.
    if (time_ < 0 || time_ >= kSecondsPerHour) return showTime("Extra Belohnungen sind verfügbar!", "lb_time");
    const std::string clock = timeFormatNumber(static_cast<double>(++time_));
    showTime(fmt::format("Anspruch der letzten Belohnung: {} (24 Stunden max)", clock), "lb_time");
}

void Activity31::offer(const PaidClaim& paid) {
    if (!hasReward()) return;
    // The price is worked out when the question is put, while the purse is checked after the
    // answer.
    confirm("Beanspruchen", fmt::format(fmt::runtime(paid.question), price(paid)), [this, paid] {
        // Whether the purse covers more than one hour is for the server to say.
        if (passes({{user().*paid.purse >= paid.pricePerHour, paid.tooLittle}})) claim(paid.kind);
    });
}

void Activity31::claim(CatchUpKind kind) {
    const auto onClaimed = [this](const Payload& reply) {
        // The entries are booked before refreshExp, so the level and experience it reads from the
        // user come after the grant.
        for (const ItemStack& entry : reply.at(3).records<ItemStack>()) book(entry);
        refreshExp(ExpInfo::from(reply.at(2)));
    };
    request("getAct31Reward", onClaimed, {Int{kind}});
}

/// Whatever the reply lists besides the experience is the price.
void Activity31::book(const ItemStack& entry) const {
    if (entry.itemid == kItemExperience) return get<RewardGrant>().grant(entry);
    // The server has already taken the price, so the bag only follows: the count is lowered and
    // the bag is marked for a redraw.
    get<BagUI>().reduceItem(entry.itemid, entry.count);
    get<BagUI>().setNeedRefresh();
}

}  // namespace

void listWorldLevel(Catalog& catalog) {
    addEvent<Activity31>(catalog, "Activity31");
}

}  // namespace game
