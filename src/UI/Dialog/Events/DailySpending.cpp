/*
 * Draws the gems spent today as a bar with five tiers, and claims their rewards. Each state reply
 * passes through draw, which stores the number of tiers reached before the tier buttons are set
 * from it. A claim books its rewards and then requests the state again.
 */
#include "Model/EventLadders.h"
#include "UI/Dialog/Events/EventDialog.h"

namespace game {
namespace {

constexpr Int kTierCount = std::ssize(kFiveTiers);
constexpr double kBarWidth = 90;
/// By the number of tiers reached; the layout puts the tiers at these heights.
constexpr std::array<double, kTierCount + 1> kBarHeights{0, 22, 83, 175, 247, 402};

// The growstep field is measured against the same tier thresholds as the spending, so it is an
// amount and not a tier number.
Int claimedTiers(const Value& record) {
    return tiersReached(kFiveTiers, record["growstep"].whole());
}

/// A gauge of the gems spent today, with five tiers beside it.
class Activity7 : public EventDialog {
public:
    using EventDialog::EventDialog;
    void onShow() override;

private:
    void wire() override;
    /// Here only status 0 is a refusal.
    void send(const std::string& command, ReplyHandler onDone) const;
    void draw(const Value& record);
    void mark(Int tier, bool claimed) const;
    void claim();

    // Set by draw and read by mark and claim; it also indexes kBarHeights, so it must stay between
    // 0 and kTierCount.
    Int reached_ = 0;
};

void Activity7::wire() {
    reached_ = 0;
    onTap("btn_ok", [this] { claim(); });
}

void Activity7::send(const std::string& command, ReplyHandler onDone) const {
    sendCommand(command, [this, onDone = std::move(onDone)](const Payload& reply) {
        if (reply.at(1).whole() == 0) return toast(reply.at(2).text());
        onDone(reply);
    });
}

void Activity7::onShow() {
    send("getCostUgActInfo", [this](const Payload& reply) {
        showTime(reply.at(3), "Label_209");
        draw(reply.at(2));
    });
}

void Activity7::draw(const Value& record) {
    const Int spent = wholePart(record["grownum"].num());
    // Must precede the calls to mark, which read it. With three tiers reached the bar is 175 high;
    // the full picture appears only at the fifth.
    reached_ = tiersReached(kFiveTiers, spent);
    ui.label("Labe_txt").setText(fmt::format("Gesamte heute konsumierte Edelsteine: \n{} Edelsteine", spent));
    ui["Image_pbr"].setSize({kBarWidth, kBarHeights[reached_]});
    ui["Image_full"].setVisible(reached_ == kTierCount);
    for (Int tier = 1; tier <= kTierCount; ++tier) mark(tier, tier <= claimedTiers(record));
}

// A tier not yet reached shows neither button. With three reached and one claimed, tier 1 shows
// its "no" button, tiers 2 and 3 show "yes", and tiers 4 and 5 stay bare.
void Activity7::mark(Int tier, bool claimed) const {
    ui[numbered("Button_no_", tier)].setVisible(tier <= reached_ && claimed);
    ui[numbered("Button_yes_", tier)].setVisible(tier <= reached_ && !claimed);
}

void Activity7::claim() {
    send("getCostUgActReward", [this](const Payload& reply) {
        // In this reply the rewards come third and the record second, whereas the info reply has
        // the time third.
        grantByBag(reply.at(3));
        const Int claimed = claimedTiers(reply.at(2));
        if (claimed > reached_) return;
        // Marks the tier at once, ahead of the redraw that onShow brings with its reply. With 0
        // claimed there is no button to mark.
        if (claimed > 0) mark(claimed, true);
        onShow();
    });
}

}  // namespace

void listDailySpending(Catalog& catalog) {
    addEvent<Activity7>(catalog, "Activity7");
}

}  // namespace game
