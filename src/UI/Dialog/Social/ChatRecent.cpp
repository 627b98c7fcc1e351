/*
 * Asks the server for the players behind a list of ids and shows their faces, where a tap opens
 * the player's details. The list is filled when the reply arrives, not on opening.
 */
#include "UI/Dialog/Social/ChatRecent.h"

#include "Model/PlayerBrief.h"
#include "UI/Common/Slots.h"
#include "UI/Common/Widgets.h"
#include "UI/Dialog/Competition/PvpDetail.h"

namespace game {

void ChatRecent::create() {
    load("res/ui/chat-recent.json");
    closeOnTap({"btn_close"});
    onTap(ui.nativeUI(), [this] { close(); });
}

void ChatRecent::onShow(const std::vector<Int>& uids) {
    sendCommand("getChatRecent", onSuccess([this](const Payload& reply) {
                    fillList(ui.list("pnl_list"), "res/ui/chat-recent-item.json", reply.at(2).records<PlayerBrief>(),
                             std::bind_front(&ChatRecent::showFace, this));
                }),
                {joinWholes(uids)});
}

void ChatRecent::showFace(const View& cell, const PlayerBrief& player) {
    UICommon::setUserItemImg(cell.image("item_img"), player);
    // Copies the id, since the records live just as long as the reply is being handled and a tap
    // comes later.
    onTap(cell["item_img"], [this, uid = player.uid] { showSubDialog<PvpDetail>(this, uid, PvpDetail::Origin::Chat); });
}

}  // namespace game
