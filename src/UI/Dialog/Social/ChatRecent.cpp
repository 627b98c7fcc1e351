#include "UI/Dialog/Social/ChatRecent.h"

#include "UI/Common/PlayerRow.h"
#include "UI/Common/Slots.h"
#include "UI/Common/Widgets.h"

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
    // SEAM(profile): with the origin "chat"; its ignore button uses get<Chat>().ignores and addToIgnoreList
    onTap(cell["item_img"], [this, uid = player.uid] { openProfile(*this, uid, this); });
}

}  // namespace game
