/*
 * Shows what the player has collected against the cost of each exchange, and trades it in on a
 * tap. The counts stay with the server: onShow() asks for them and writes the labels, and a
 * finished exchange calls it again instead of adjusting numbers here. Tapping a pumpkin slot opens
 * a sub-dialog for that slot.
 */
#include "Model/EventOffers.h"
#include "UI/Bag/BagUI.h"
#include "UI/Dialog/Events/Chihuoitem.h"

namespace game {
namespace {

constexpr Int kExchanges = 4;
// Each cost pair fills two slots, lackeys first and chiefs second: the first pair takes slots 1
// and 2, the second 3 and 4. The server's counts have the chiefs first, so they are read by name
// and not in step with the slots.
constexpr Int kSlotCount = 2 * kPumpkinCosts.size();
/// Stands for candies in a reward list; only the server counts them.
constexpr Int kCandyItem = 0;

// Positions in the list of counts.
constexpr Int kChiefs = 1;
constexpr Int kLackeys = 2;
constexpr Int kCandies = 4;

/// Exchanges caught pumpkins.
class Activity15 : public EventDialog {
public:
    using EventDialog::EventDialog;
    void onShow() override;

private:
    void wire() override;
    void exchange(Int number);
};

void Activity15::wire() {
    for (Int number = 1; number <= kExchanges; ++number) {
        onTap(numbered("btn_change", number), [this, number] { exchange(number); });
    }
    for (Int slot = 1; slot <= kSlotCount; ++slot) {
        onTap(numbered("btn_nangua", slot), [this, slot] { showSubDialog<Chihuoitem>(this, slot, *this); });
    }
}

void Activity15::onShow() {
    askState("getAct15Info", [this](const Payload& reply) {
        const Value& counts = reply.at(2);
        ui.label("lbl_sweater").setText(numbered("Candy: ", counts.at(kCandies).whole()));
        Int slot = 0;
        for (const auto& [lackeys, chiefs] : kPumpkinCosts) {
            showCollected(ui.label(numbered("lbl_num", ++slot)), counts.at(kLackeys).whole(), lackeys);
            showCollected(ui.label(numbered("lbl_num", ++slot)), counts.at(kChiefs).whole(), chiefs);
        }
        showTime(reply.at(3), "lbl_rang_time");
    });
}

void Activity15::exchange(Int number) {
    const auto onExchanged = [this](const Payload& reply) {
        for (const ItemStack& reward : reply.at(2).records<ItemStack>()) {
            // Candies are no bag item, so they are only announced; other rewards go into the bag
            // one at a time.
            reward.itemid == kCandyItem ? toast("Y(^o^)Y Du hast 12 Bonbons.") : get<BagUI>().addItemArr({reward});
        }
        onShow();
    };
    request("Act15changeNanGua", onExchanged, {number});
}

}  // namespace

void listPumpkinHunt(Catalog& catalog) {
    addEvent<Activity15>(catalog, "Activity15");
}

}  // namespace game
