/*
 * Tours chat, mail and friends as the veteran. Most steps only open something to look at, but a
 * chat line is sent, a mail reward is collected and a player is ignored.
 */
#include "tests/walk/Walk.h"
#include "tools/drive/HeadlessClient.h"

namespace game {
namespace {

TOUR(Chat, "ChatRecent") {
    stopFights();
    playAs("veteran");
    tap("btn_battle");
    tap("btn_chat");
    type("pnl_input", "Guten Abend allerseits!");
    tap("btn_do_send");
    wait(0.1);
    look("world");
    // The line just sent is the last child of the log and is tapped by its position. This bypasses
    // tap(), so settle() has to follow by hand.
    client().tapAt(widget("chat_log").children().back()->windowBox().centre());
    settle();
    look("recent");
    tap("pnl_list/#2/item_img");
    look("chatter");
    tap("btn_ignore");
    EXPECT_EQ(toasts(), Texts{"Spieler für diese Einwahl gesperrt!"});
}

TOUR(Mail, "Mail", "FriendMail", "MailFriendList") {
    stopFights();
    playAs("veteran");
    tap("btn_mail");
    look("system");
    tap("maillist/#1/btn_getreward");
    // Compared right away, as the reward is the step here that changes the holdings.
    expectHoldingsMatchLedger();
    tap("btn_2");
    look("players");
    tap("maillist/#2/btn_view");
    EXPECT_TRUE(isOpen("PvfResult"));
    tap("btn_close");
    tap("btn_3");
    tap("btn_list");
    tap("list_friend/#2/checkbox");
    look("recipients");
    tap("btn_ok");
    type("TextField_message", "Danke für die Hilfe beim Wächter! Morgen um acht wieder in der Arena?");
    look("composer");
}

TOUR(Friends, "Friend") {
    playAs("veteran");
    tap("btn_more");
    tap("btn_friend");
    tap("item_list/#1/btn_receive");
    look("requests");
    tap("btn_list");
    look("friends");
    tap("btn_sear");
    look("search");
}

}  // namespace
}  // namespace game
