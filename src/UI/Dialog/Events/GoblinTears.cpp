/*
 * Lets the player trade goblin tears for goods. onShow() asks for the number of tears and the time
 * text, and each change button sends its item id through changeItems(). The tears are not tested
 * here; the server's answer decides and brings the new count.
 */
#include "Model/EventOffers.h"
#include "UI/Dialog/Equipment/EquipDetail.h"
#include "UI/Dialog/Events/ActivityList.h"
#include "UI/Dialog/Events/EventDialog.h"

namespace game {
namespace {

constexpr GrantTexts kPieceByName{.equipment = "Du erhälst: {3}", .equipmentColor = UICommon::Red};

/// Exchanges goblin tears for one of four goods.
class Activity2 : public EventDialog {
public:
    using EventDialog::EventDialog;
    void onShow() override;

private:
    void wire() override;
    void changeItems(Int itemid);
    void showTears(const Value& count) const { ui.label("lbl_left").setText("Kobold Tränen: " + count.text()); }
};

void Activity2::wire() {
    Int button = 0;
    // Buttons are numbered from 1 in the order of kGoblinGoods, so the first good belongs to
    // btn_change1. Reordering that list changes what each button buys.
    for (const Int itemid : kGoblinGoods)
        onTap(numbered("btn_change", ++button), [this, itemid] { changeItems(itemid); });
    onTap("btn_shop", [this] {
        close();
        get<ActivityList>().close();
        switchTo("shopUI");
    });
}

void Activity2::onShow() {
    askState("getGoblinNum", [this](const Payload& reply) {
        showTears(reply.at(2));
        showTime(reply.at(3));
    });
}

void Activity2::changeItems(Int itemid) {
    const auto onExchanged = [this](const Payload& reply) {
        const ItemStack reward = ItemStack::from(reply.at(2));
        get<RewardGrant>().grant(reward, kPieceByName);
        showTears(reply.at(3));
        // Just equipment goes on to the detail view, which takes the place of this dialog.
        if (!reward.equip) return;
        close();
        showDialog<EquipDetail>(*reward.equip);
    };
    request("getGoblinItem", onExchanged, {itemid});
}

}  // namespace

void listGoblinTears(Catalog& catalog) {
    addEvent<Activity2>(catalog, "Activity2");
}

}  // namespace game
