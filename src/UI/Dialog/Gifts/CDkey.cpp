/*
 * Sends the code from the field, typed or pasted from the clipboard, along with the platform's
 * type. An accepted code closes the dialog, puts the item in the bag if there is one and announces
 * the gift.
 */
#include "UI/Dialog/Gifts/CDkey.h"

#include "Model/Gifts.h"
#include "Platform/Platform.h"
#include "UI/Bag/BagUI.h"
#include "UI/GameUI.h"

namespace game {

void CDkey::create() {
    load("res/ui/cdkey.json");
    closeOnTap({"btn_close"});
    onTap("btn_paste", [this] { ui.field("edit_code").setValue(get<Platform>().getClipText()); });
    onTap("btn_yes", [this] { redeem(); });
}

/// Gold, gems and essence come with the reload of the player info.
void CDkey::redeem() {
    const auto onRedeemed = [this](const Payload& reply) {
        // Reached only on success, so a refused code stays on screen to be corrected.
        close();
        const CodeGift gift = CodeGift::from(reply.at(2));
        if (gift.hasItem()) get<BagUI>().addItem(gift.item);
        if (gift.hasItem() || gift.s1 != 0) get<BagUI>().setNeedRefresh();
        toast(gift.receipt(tables()));
        get<GameUI>().loadUinfo();
    };
    sendCommand("getCdKeyGift", onSuccess(onRedeemed), {get<Platform>().platformType(), ui.field("edit_code").value()});
}

}  // namespace game
