/*
 * Rolls those growth values of a companion that aren't locked and compares them with the current
 * ones before the player keeps or drops them. train sends the request; onRolled stores candidate_,
 * fetches current_ again and then enters Deciding. Accept and return both end in returnToReady,
 * which fetches once more and leads back to Ready. The drawing methods read current_ and cap_, so
 * these have to be set first.
 */
#include "UI/Dialog/Partner/PartnerSelectTrain.h"

#include <algorithm>

#include "Model/PartnerRules.h"
#include "Model/PartnerSheet.h"
#include "Model/User.h"
#include "UI/GameUI.h"
#include "UI/HelpText.h"
#include "UI/MessageManager.h"

namespace game {
namespace {

// Indexed by growth kind and used to build widget names, so the order has to match that of the
// growth values, of kGrowthYield and of the descriptions below.
constexpr std::array<std::string_view, kGrowthKinds> kTypeWords{"power", "agility", "intelligence", "endurance",
                                                                "magic"};
/// For the values that follow an attribute.
constexpr std::string_view kDescriptions[]{
    "Je 100 Stärke bietet {} P-Widerstand.", "Je 100 an Beweglichkeit bieten {} CRI.",
    "Je 100 an Intelligenz bieten {} M-Widerstand.", "Je 100 an Vitalität bieten {} HP."};
// The descriptions spell out the same 100, so the two have to change together.
constexpr double kDescribedPoints = 100;
constexpr const char* kLockWarning =
    "Jedes Attribut zu sperren kostet 20 Edelsteine für jede Aufrischung. Wirklich fortfahren?";

constexpr double kFullPercent = 100;
/// Above this share of the cap a value has the brighter bar.
constexpr double kGoodPercent = 60;
constexpr engine::Size kFullStrip{336, 42};
constexpr double kSecondPriceDelay = 0.5;
constexpr double kNextFrame = 0;

// Kind 1 with the stem "ProgressBar" and the suffix "_1" gives "ProgressBar_agility_1".
std::string widgetOf(std::string_view stem, int kind, std::string_view suffix = {}) {
    return fmt::format("{}_{}{}", stem, kTypeWords[kind], suffix);
}

}  // namespace

void PartnerSelectTrain::create() {
    load("res/ui/partner_select_train.json");
    closeOnTap({"btn_close"});
    get<HelpText>().openOnTap(ui["btn_help"], "helpPartnerZhuanjing");
    ui.label("lbl_diamond").setText(fmt::format("Eine Sperrung/ {} Edelst.", kGemsPerGrowthLock));
    for (int kind = 0; kind < kGrowthKinds; ++kind) onTap(widgetOf("checkbox", kind), [] {});
    onTap("btn_train", [this] { warnOnce("Spezielle Pflege", kLockWarning, [this] { train(); }); });
    onTap("btn_accept", [this] { accept(); });
    onTap("btn_return", [this] { returnToReady(); });
}

void PartnerSelectTrain::onShow() {
    const PartnerRecord* shown = adoptPartner();
    if (!shown) return;
    // Set before showCurrent, which divides by the cap and prints it.
    cap_ = growthCap(user().ulv);
    ui.label("lbl_money").setText(fmt::format("Spezialkultivierung: {} gold", growthTrainingGold(user().ulv)));
    // The values of the record fill the dialog at once; the fetch below replaces them when its
    // reply arrives.
    current_ = shown->oldzhuanjingProps;
    showCurrent();
    enter(Phase::Ready);
    loadCurrent([this] {
        // While the player decides, the bars show a comparison that a redraw of the current values
        // would wipe out.
        if (phase() != Phase::Deciding) showCurrent();
    });
}

void PartnerSelectTrain::showPhase() {
    ui["btn_train"].setVisible(phase() == Phase::Ready);
    // Hidden while a candidate waits for a decision or is being settled; in Deciding the buttons
    // on show are accept and return.
    ui["btn_close"].setVisible(phase() == Phase::Ready || phase() == Phase::Rolling);
    ui["btn_accept"].setVisible(phase() == Phase::Deciding);
    ui["btn_return"].setVisible(phase() == Phase::Deciding);
}

void PartnerSelectTrain::train() {
    cap_ = growthCap(user().ulv);
    Params flags;
    for (int kind = 0; kind < kGrowthKinds; ++kind) {
        // A ticked box locks its value. With the first and third ticked the flags are 0, 1, 0, 1,
        // 1 and then the closing 0, and the gems are twice kGemsPerGrowthLock. rolled_ keeps the
        // choice for the comparison, as the boxes may be changed before the reply.
        rolled_[kind] = !ui.checkBox(widgetOf("checkbox", kind)).selected();
        flags.emplace_back(rolled_[kind] ? 1 : 0);
    }
    flags.emplace_back(0);
    const Int gold = growthTrainingGold(user().ulv);
    const Int gems = kGemsPerGrowthLock * std::ranges::count(rolled_, false);
    roll("skillzhuanjing", flags, [this, gold, gems] { costMoney(gold, gems); });
}

void PartnerSelectTrain::costMoney(Int gold, Int gems) {
    const auto announce = [this](const std::string& price) {
        get<MessageManager>().showMessageNode(ui["btn_train"], price, kPriceColor);
    };
    announce(fmt::format("Gold - {} Gold", gold));
    // Follows the gold message after half a second and is left out when nothing is locked. The
    // callback copies `announce`, because the local is gone by then.
    if (gems > 0) after(kSecondPriceDelay, [=] { announce(fmt::format("Edelstein - {} Edelsteine", gems)); });
    get<GameUI>().addUserCoin(-gold);
    get<GameUI>().addUserUg(-gems);
}

void PartnerSelectTrain::onRolled(const Value& candidate) {
    candidate_ = readGrowthValues(candidate);
    describe(candidate_);
    const auto compare = [this] {
        // Repeated because the fetch from onShow may have ended in between and put back the texts
        // for the current values.
        describe(candidate_);
        for (int kind = 0; kind < kGrowthKinds; ++kind) {
            if (rolled_[kind]) showComparison(kind);
        }
        enter(Phase::Deciding);
    };
    const auto giveUp = [this] {
        showCurrent();
        enter(Phase::Ready);
    };
    // The comparison has to start from fresh current values. If they can't be fetched, giveUp
    // returns to Ready and the candidate isn't offered.
    after(kNextFrame, whileSamePartner([=, this] { loadCurrent(compare, giveUp); }));
}

void PartnerSelectTrain::accept() {
    confirmRoll("comfirmzhuanjing",
                [values = candidate_](PartnerRecord& record) { record.oldzhuanjingProps = values; });
    returnToReady();
}

/// The fetch that went out with the confirmation may have overtaken it.
void PartnerSelectTrain::onConfirmed() {
    const PartnerRecord* record = partner();
    // In Deciding, current_ is one half of a comparison on show, so it's left as it is.
    if (!record || phase() == Phase::Deciding) return;
    current_ = record->oldzhuanjingProps;
    showCurrent();
}

// Settling hides all four buttons until the fetch has ended. Success and failure share one
// callback, so a failed fetch leads back to Ready too, with the values known so far.
void PartnerSelectTrain::returnToReady() {
    enter(Phase::Settling);
    showCurrent();
    const auto ready = [this] {
        showCurrent();
        enter(Phase::Ready);
    };
    loadCurrent(ready, ready);
}

void PartnerSelectTrain::loadCurrent(Callback onLoaded, Callback onFailure) {
    const auto take = [this, partnerid = partnerid_, onLoaded = std::move(onLoaded)](const Payload& reply) {
        // A reply for a companion that the dialog has since left must not overwrite current_.
        // onFailure gets the same guard from whileSamePartner.
        if (partnerid != partnerid_) return;
        current_ = readGrowthValues(reply.at(2));
        onLoaded();
    };
    onFailure = whileSamePartner(std::move(onFailure));
    // onFailure is passed twice: for a reply that reports a failure and for a request that gets no
    // reply.
    sendCommand("getoldzhuanjing", onSuccess(take, onFailure), {partnerid_}, {.onUnanswered = onFailure});
}

void PartnerSelectTrain::showCurrent() {
    for (int kind = 0; kind < kGrowthKinds; ++kind) {
        showBar(kind, current_[kind]);
        ui[widgetOf("Image_green", kind)].setVisible(false);
        ui[widgetOf("Image_red", kind)].setVisible(false);
        ui.label(widgetOf("lbl", kind)).setText(numberText(current_[kind]) + "/" + numberText(cap_));
    }
    describe(current_);
}

/// The bar ends at the lower of the two values, and the strip behind it at the higher.
void PartnerSelectTrain::showComparison(int kind) {
    const double now = current_[kind];
    const double next = candidate_[kind];
    // An unchanged value keeps the bar and the text it already has.
    if (next == now) return;
    showBar(kind, std::min(now, next));
    const double reach = std::max(now, next) / cap_;
    // With a cap of 200, a change from 80 to 120 ends the bar at 40 percent and makes the strip
    // 0.6 * 336 = 201.6 wide. A value above the cap stops at the full width.
    const engine::Size size{kFullStrip.width * (reach > 0 ? std::min(reach, 1.0) : 0), kFullStrip.height};
    ui[widgetOf("Image_green", kind)].setSize(size).setVisible(next > now);
    ui[widgetOf("Image_red", kind)].setSize(size).setVisible(next < now);
    ui.label(widgetOf("lbl", kind)).setText(numberText(now) + "->" + numberText(next));
}

void PartnerSelectTrain::showBar(int kind, double value) {
    // Judged by the current value even when a lower one is drawn, so the comparison doesn't switch
    // bars. With a cap of 200, 130 is 65 percent and gets the brighter bar, while 120 is exactly
    // 60 and doesn't.
    const bool isGood = kFullPercent * current_[kind] / cap_ > kGoodPercent;
    const double percent = kFullPercent * value / cap_;
    ui.bar(widgetOf("ProgressBar", kind)).setPercent(percent).setVisible(isGood);
    ui.bar(widgetOf("ProgressBar", kind, "_1")).setPercent(percent).setVisible(!isGood);
}

void PartnerSelectTrain::describe(const GrowthValues& values) {
    // Covers the four kinds before magic, whose text is built separately below.
    for (int kind = 0; kind < std::ssize(kDescriptions); ++kind) {
        const std::string gain = numberText(kDescribedPoints * kGrowthYield[kind] * values[kind]);
        ui.label(widgetOf("lbl1", kind)).setText(fmt::format(fmt::runtime(kDescriptions[kind]), gain));
    }
    // Magic is multiplied by the player's level in place of the fixed 100 points.
    const Int mp = toint(static_cast<double>(user().ulv) * kGrowthYield[kGrowthMagic] * values[kGrowthMagic]);
    ui.label("lbl1_magic").setText(fmt::format("Lv.{} Held m. {} extra MP.", user().ulv, mp));
}

}  // namespace game
