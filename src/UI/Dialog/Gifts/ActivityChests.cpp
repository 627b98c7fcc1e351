/*
 * Draws the points bar and the chests inside the Gift dialog, whose widgets it borrows through
 * ui(). show stores the points before setDevoteGift draws, because drawChest compares them with
 * the threshold. A chest is claimed, ready or out of reach: the first is inert, the second claims
 * on a tap, the third shows its contents while pressed. A claim's reply brings new states, which
 * go through setDevoteGift again with the same points.
 */
#include "UI/Dialog/Gifts/ActivityChests.h"

#include "Model/DailyTasks.h"
#include "UI/Bag/BagUI.h"
#include "UI/Common/Animations.h"
#include "UI/Common/Widgets.h"
#include "UI/Dialog/Gifts/Gift.h"

namespace game {
namespace {

using Phase = engine::Touch::Phase;

struct ChestContents {
    const char* picture;
    const char* text;
};

constexpr ChestContents kContents[] = {
    {"res/ui/images/img_184.png", "EXP（Lv*2000）\nGold（Lv*10000）\n"},
    {"res/ui/images/img_185.png", "Lv4 Schmuck*1\nSchmelzpunkte*1000\n"},
    {"res/ui/images/img_186.png", "Edelsteine*20\nScherben*100\n"},
    {"res/ui/images/img_187.png", "Edelsteine*100, Runenstücke*5\nRuf*50, Staub*2\n"}};
// Contents and thresholds are matched by position, so a chest added to one list needs its entry at
// the same place in the other; this checks only the count.
static_assert(std::size(kContents) == kChestThresholds.size());

}  // namespace

const View& ActivityChests::ui() const {
    return get<Gift>().ui;
}

void ActivityChests::show(Int points, const Value& states) {
    total_ = points;
    ui().label("lbl_total").setText(std::to_string(points));
    ui().bar("ProgressBar").setPercent(static_cast<double>(activityPercent(points)));
    setDevoteGift(states);
}

void ActivityChests::getGiftAll(Int threshold) const {
    sendCommand("getTaskGiftAll", onSuccess([this](const Payload& reply) {
                    get<BagUI>().grantRewards(reply.at(2).records<ItemStack>());
                    setDevoteGift(reply.at(3));
                }),
                {threshold});
}

void ActivityChests::setDevoteGift(const Value& states) const {
    // drawChest drops the touch handlers, so a finger still down could no longer close the panel.
    hideContents();
    for (Int number = 1; number <= std::ssize(kChestThresholds); ++number) {
        // Chest 1 reads element 2, chest 4 element 5; anything but 0 means claimed.
        drawChest(number, states.at(number + 1).whole() != 0);
    }
}

void ActivityChests::drawChest(Int number, bool claimed) const {
    const Int threshold = kChestThresholds[number - 1];
    const bool ready = !claimed && total_ >= threshold;
    // Two names differ by an underscore: img_gift1 carries the mark or the glow, img_gift_1 is the
    // picture that takes the touch.
    Node& holder = ui()[numbered("img_gift", number)];
    Image& chest = ui().image(numbered("img_gift_", number));
    holder.removeChildren();
    chest.setImage(ready ? "res/ui/images/img_359.png" : "res/ui/images/img_358.png");
    // The widgets outlive each drawing: without this, a chest just claimed would keep its old tap
    // handler.
    chest.setTapHandler({}).setTouchHandler({}).setTouchable(false);
    if (claimed) {
        holder.add<Image>("res/ui/img_activity/images_10_05.png")
            .setPosition({holder.size().width, holder.size().height});
    } else if (ready) {
        UICommon::createAnimation(holder, kDoubleArtifactGlow).setScale(1);
        onTap(chest, [this, threshold] { getGiftAll(threshold); });
    } else {
        chest.setTouchHandler([this, number](const engine::Touch& touch) {
            if (touch.phase == Phase::Began) showContents(number);
            if (touch.phase == Phase::Ended || touch.phase == Phase::Cancelled) hideContents();
        });
    }
}

void ActivityChests::showContents(Int number) const {
    const ChestContents& contents = kContents[number - 1];
    ui()["pnl_info"].setVisible(true);
    ui().image("img_item").setImage(contents.picture);
    showText(ui()["pnl_item"],
             {giftRun(fmt::format("{}Aktivitätspaket\n", kChestThresholds[number - 1]), UICommon::Blue3),
              giftRun(contents.text, UICommon::Green)});
}

void ActivityChests::hideContents() const {
    ui()["pnl_info"].setVisible(false);
    ui()["pnl_item"].removeChildren();
}

}  // namespace game
