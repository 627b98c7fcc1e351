/*
 * Sends the claim when the button is tapped, reports the reward in toasts and puts a bonus piece
 * of equipment into the bag. The close button is bound at each showing, since its action carries
 * that showing's callback.
 */
#include "UI/Dialog/Gifts/LoginGift.h"

#include "Model/EquipText.h"
#include "Model/Quality.h"
#include "UI/Bag/BagUI.h"
#include "UI/GameUI.h"

namespace game {

void LoginGift::create() {
    load("res/ui/dialog-gift.json");
    onTap("btn_getgift",
          [this] { sendCommand("getGift", onSuccess([this](const Payload& reply) { receive(reply.at(2)); })); });
}

void LoginGift::onShow(Callback onClose) {
    onTap("btn_close", [this, onClose = std::move(onClose)] {
        close();
        if (onClose) onClose();
    });
}

void LoginGift::receive(const Value& gift) const {
    toast(fmt::format("Du erhälst: Gold*{}, Edelstein*{}", gift["coin"].whole(), gift["g"].whole()));
    // Element 1 tells whether there is a piece; element 2 is read only when it is not 0.
    if (const Value& bonus = gift["equip"]; bonus.at(1).whole() != 0) {
        const EquipRecord piece = EquipRecord::from(bonus.at(2));
        toast("Bonus: " + getEquipName(tables(), piece), starToColor(piece.star));
        get<BagUI>().addEquipToBag(piece);
    }
    get<GameUI>().loadUinfo();
}

}  // namespace game
