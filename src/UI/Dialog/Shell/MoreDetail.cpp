/*
 * Connects the menu's buttons to other dialogs and to platform services, and marks the friends
 * button when requests are waiting. The first showing asks the server for them, and the answer
 * also decides which tab `openFriends` picks.
 */
#include "UI/Dialog/Shell/MoreDetail.h"

#include "Platform/Platform.h"
#include "UI/Common/Animations.h"
#include "UI/Dialog/Social/Friend.h"
#include "UI/HelpText.h"
#include "UI/MainUI.h"

namespace game {

void MoreDetail::create() {
    load("res/ui/more-detail.json");
    closeOnTap({"btn_close"});
    onTap("btn_message", [this] { showDialog("PlayerInfo"); });
    get<HelpText>().openOnTap(ui["btn_helps"], "helpMain");
    onTap("btn_tool", [this] { showDialog("SoundInfo"); });
    onTap("btn_friend", [this] { openFriends(); });
    onTap("btn_logout", [this] { get<MainUI>().exitGame(); });
    for (const char* button : {"btn_idea", "btn_User"}) onTap(button, [this] { get<Platform>().showPlatform(); });
    addNewSparkle(ui["img_new_friend"]);
    sendCommand("checkServiceOpen", {}, {get<Platform>().platformType()});
}

void MoreDetail::onShow() {
    ui["Panel_41_4"].setVisible(Platform::MoreDetail());
    // `exchange` sets the flag as it is tested, before any reply, so a failed request is not
    // repeated at the next showing.
    if (!std::exchange(friendsAsked_, true)) fetchFriendRequests();
}

void MoreDetail::fetchFriendRequests() {
    sendCommand("friendReqlist", [this](const Payload& reply) {
        requestsWaiting_ = succeeded(reply) && !reply.at(2).empty();
        ui["img_new_friend"].setVisible(requestsWaiting_);
    });
}

void MoreDetail::openFriends() {
    ui["img_new_friend"].setVisible(false);
    // Until the reply arrives `requestsWaiting_` is false, and the ordinary friends tab opens.
    showDialog<Friend>(requestsWaiting_ ? FriendTab::Requests : FriendTab::Friends, this);
}

}  // namespace game
