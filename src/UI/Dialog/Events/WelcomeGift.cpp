/*
 * Shows a countdown and a set of gifts that one button claims. onShow sends two separate requests,
 * one for the seconds left and one for the gifts, while tick redraws the countdown from time_
 * every second.
 */
#include "Model/TimeFormats.h"
#include "UI/Dialog/Events/EventDialog.h"
#include "UI/Dialog/Events/EventWidgets.h"

namespace game {
namespace {

/// A countdown and one reward to claim.
class Activity21 : public EventDialog {
public:
    using EventDialog::EventDialog;
    void onShow() override;

private:
    void wire() override;
    void showGift(const std::vector<ItemStack>& rewards) const;
    void tick();

    Int time_ = 0;
};

void Activity21::wire() {
    everySecond([this] { tick(); });
    onTap("btn_get", [this] { request("getAct21Rweward", [this](const Payload& reply) { grantByBag(reply.at(2)); }); });
}

void Activity21::onShow() {
    // A refused request counts as no time left, which tick shows as a closed event.
    sendCommand("getAct21Info", [this](const Payload& reply) { time_ = succeeded(reply) ? reply.at(2).whole() : 0; });
    askState("getAct21AllRewards", [this](const Payload& reply) { showGift(reply.at(2).records<ItemStack>()); });
}

void Activity21::showGift(const std::vector<ItemStack>& rewards) const {
    // The page decides how many slots there are: the loop ends at the first missing image number.
    // With four slots and two rewards, slots 3 and 4 are hidden.
    for (Int slot = 1; ui.find(numbered("img_gift", slot)); ++slot) {
        const bool filled = slot <= std::ssize(rewards);
        ui[numbered("pnl_gift", slot)].setVisible(filled);
        if (!filled) continue;
        showRewardPicture(tables(), ui.image(numbered("img_gift", slot)), rewards[slot - 1]);
        ui.label(numbered("lbl_gift", slot)).setText(rewardCaption(tables(), rewards[slot - 1]));
    }
}

void Activity21::tick() {
    if (time_ <= 0) return showTime("Event ist geschlossen.");
    // The value is shown before it is lowered: 1 is still displayed, and the next tick reports the
    // event closed.
    const auto left = static_cast<double>(time_--);
    showTime(fmt::format("Countdown: {}", left >= kSecondsPerHour ? timeFormatMin(left) : timeFormat(left)));
}

}  // namespace

void listWelcomeGift(Catalog& catalog) {
    addEvent<Activity21>(catalog, "Activity21");
}

}  // namespace game
