/*
 * Tests mail, the message composer and the friend list. Scripted replies feed the screens, and a
 * test checks the texts drawn, the requests sent and what was credited. The friend list is
 * registered before login and is also what the composer's picker offers. The last test uses a
 * second player instead of scripts, so a request, its acceptance and a message pass between two
 * accounts.
 */
#include <algorithm>

#include "Model/ClubState.h"
#include "UI/Battle/BattleUI.h"
#include "tests/standin/Visitor.h"
#include "tests/support/GameTest.h"
#include "tests/support/PlayTest.h"

namespace game {
namespace {

// The values of tsleft cover the three displays: 599 is online, 3660 is 1H 1M and 86400 is more
// than a day. Udo's pk of 1 turns the challenge button into a link to battle log 44. The closing 3
// is the limit on friends.
constexpr const char* kFriends = R"([1,[
    {"uid":10001,"uname":"Ida","ulv":9,"ujob":2,"sex":2,"gid":0,"tsleft":599,"pk":0},
    {"uid":10002,"uname":"Udo","ulv":8,"ujob":1,"sex":1,"tsleft":3660,"pk":1,"logid":44},
    {"uid":10003,"uname":"Max","ulv":7,"ujob":3,"sex":1,"tsleft":86400}],3])";

class SocialTest : public GameTest {
protected:
    void SetUp() override {
        server.on("friendList", kFriends);
        enterGame();
    }
    // Replaces the whole mailbox before opening it; the argument is the inside of the JSON list
    // and may be empty.
    void openMail(const std::string& mails) {
        server.on("getMail", "[1,[" + mails + "]]");
        tap("btn_mail");
    }
    void openFriends() {
        tap("btn_more");
        tap("btn_friend");
    }
};

TEST_F(SocialTest, MailsShowTheirTextAndButtonsByKind) {
    // The type and the attachments decide the buttons: a plain mail with a reward can be claimed,
    // one without can be deleted, and a report can be viewed. In a report, count holds the battle
    // id; in a player's mail, it holds the sender's id.
    openMail(R"({"mid":1,"mtype":0,"mcontent":"Lohn","ucoin":5,"ug":6,"us":7,"itemid":7,"count":8},
        {"mid":2,"mtype":0,"mcontent":"Info"},{"mid":3,"mtype":1,"mcontent":"Bericht","count":31},
        {"mid":4,"mtype":2,"count":999},{"mid":5,"mtype":9},{"mid":6,"mtype":4,"mcontent":"Duell","count":44},
        {"mid":7,"mtype":3,"mtitle":"Ida","mcontent":"{}","ts":1799999700,"count":10001})");
    // The mail of type 9 is counted here, although the first two tabs do not draw it.
    EXPECT_EQ(user().mail, 7);
    EXPECT_EQ(texts("maillist"), (Texts{"Lohn\nBelohnung:\nMehr Gold erforderlich: 5 Edelsteine*6 Essenz7 Ehre*8 Ruf*8",
                                        "Abholen", "Info\n", "Löschen", "Bericht\n", "Ansehen", "Löschen",
                                        "Gratulation! Du hast einen neuen Titel erhalten -"
                                        "Der Titel wird in der neuesten Version verfügbar sein.",
                                        "Abholen"}));
    // The time stamp lies 300 seconds back, shown as 5M. The braces in Ida's text must appear as
    // typed, not act as a placeholder.
    tap("btn_2");
    EXPECT_EQ(texts("maillist"),
              (Texts{"Duell\n", "Ansehen", "Löschen", "5M  vorher von Ida.\n{}\n", "Antworten", "Löschen"}));

    server.on("mailToFriend", "[1]");
    tap("maillist/#2/btn_friend");
    EXPECT_EQ(text("lbl_title") + "|" + text("lbl_mailfriend"), "Antwort|Empfänger: Ida");
    tap("btn_send");
    EXPECT_EQ(server.sent("mailToFriend"), Texts{R"([10001,""])"});

    server.on("getGvgbattle", "[1,[],2]");
    tap("btn_1");
    tap("maillist/#3/btn_view");
    EXPECT_EQ(server.sent("getGvgbattle"), Texts{"[31]"});
    EXPECT_EQ(dialogs(), Texts{"GvgResult"});
}

TEST_F(SocialTest, MailboxPagesDeletesAndAlwaysCreditsAClaim) {
    openMail("");
    // An empty mailbox has zero pages, so both arrows answer with a toast.
    EXPECT_EQ(text("lbl_msg"), "0/0");
    tap("btn_pre");
    tap("btn_next");
    EXPECT_EQ(toasts(), (Texts{"Keine Nachricht im Briefkasten.", "Bereits erste Seite.", "Letzte Seite"}));
    tap("btn_close");

    // A page holds ten mails, so the eleventh opens a second page.
    std::string ten = R"({"mid":1})";
    for (int mid = 2; mid <= 10; ++mid) ten += fmt::format(R"(,{{"mid":{}}})", mid);
    openMail(ten + R"(,{"mid":11,"ug":1})");
    EXPECT_EQ(text("lbl_msg"), "1/2");
    tap("btn_next");
    toasts();
    // The list after the claim no longer contains mail 11, which brings the page count back to
    // 1/1.
    server.on("getMail", "[1,[" + ten + "]]");
    // The first numbers are gems, gold and essence. Item 98765 stands ahead of the others and must
    // not keep them from being credited.
    server.on("getMailReward", R"([1,3,40,5,0,[{"itemid":98765,"count":1},{"itemid":6,"count":)" + piece(70) +
                                   R"(},{"itemid":10,"count":2}]])");
    tap("btn_getreward");
    EXPECT_EQ(server.sent("getMailReward"), Texts{"[11]"});
    const Texts shown = toasts();
    for (const char* gain : {"Edelsteine*3", "Gold*40", "Essenz*5", "Staub*2"}) {
        EXPECT_EQ(std::ranges::count(shown, std::string("Du erhälst: ") + gain), 1) << gain;
    }
    EXPECT_EQ(std::tuple(user().ug, user().ucoin, user().getItemCount(kItemDust)), std::tuple(5003, 1'000'040, 2));
    EXPECT_TRUE(user().findEquip(70));
    EXPECT_EQ(text("lbl_msg"), "1/1");

    // The toast is the same for both replies; the code decides whether the row goes. A refusal
    // leaves ten rows, a success nine.
    for (const auto& [reply, left] : {std::pair{R"([0,"Antwort"])", 10}, {R"([1,"Antwort"])", 9}}) {
        server.on("delMail", reply);
        tap("maillist/#2/btn_del");
        EXPECT_EQ(toasts(), Texts{"Antwort"});
        EXPECT_EQ(rows("maillist"), left);
    }
    EXPECT_EQ(server.sent("delMail"), (Texts{"[2]", "[2]"}));
}

TEST_F(SocialTest, ComposerWritesToOneFriendOrToTheLeadersClub) {
    openMail(R"({"mid":1})");
    tap("btn_3");
    tap("btn_send");
    // This makes 120 characters but 121 bytes in UTF-8, and the length check turns it away.
    type("TextField_message", std::string(119, 'a') + "ä");
    tap("btn_send");
    EXPECT_EQ(toasts(), (Texts{"Freund auswählen", "Du hast zu viele Buchstaben eingegeben."}));

    tap("btn_list");
    // The checkbox for the whole club stays disabled until the player leads one.
    EXPECT_FALSE(widget("cbx").enabled());
    tap("list_friend/#2/checkbox");
    // One recipient at a time: ticking Udo disables the other rows.
    EXPECT_FALSE(widget("list_friend/#1/checkbox").enabled());
    tap("btn_ok");
    // A refusal keeps the composer open with recipient and text, so the later club mail still says
    // Hallo.
    server.on("mailToFriend", R"([0,"Voll"])");
    type("TextField_message", "Hallo");
    tap("btn_send");
    EXPECT_EQ(server.sent("mailToFriend"), Texts{R"([10002,"Hallo"])"});

    get<ClubState>().setMembership(Value::parse(R"({"cid":9,"state":1000})"), Value::parse(R"({"cid":9})"));
    tap("btn_list");
    // Confirming without a change keeps the earlier recipient.
    tap("btn_ok");
    EXPECT_EQ(text("lbl_mailfriend"), "Empfänger: Udo");
    tap("btn_list");
    tap("cbx");
    tap("btn_ok");
    EXPECT_EQ(text("lbl_mailfriend"), "Empfänger: Alle Gildenmitglieder");
    server.on("mailToMember", "[1]");
    tap("btn_send");
    EXPECT_EQ(server.sent("mailToMember"), Texts{R"([9,"Hallo"])"});
    EXPECT_EQ(toasts(), (Texts{"Voll", "Gesendet"}));
    EXPECT_EQ(dialogs(), Texts{"Mail"});
}

TEST_F(SocialTest, FriendListShowsRemovesAndChallenges) {
    openFriends();
    EXPECT_EQ(text("lbl_count"), "Freunde: 3/3");
    EXPECT_EQ(color("lbl_count"), (Color{155, 0, 0}));
    EXPECT_EQ(texts("item_list/#1"), (Texts{"Lv.9 Ida", "Online", "PK", "Nachricht", "Löschen"}));
    // For 3660 seconds, one hour and one minute are shown.
    EXPECT_EQ(text("item_list/#2/lb_status") + text("item_list/#2/btn_pk"), "Offline-Zeit: 1H 1M Notiz");
    EXPECT_EQ(text("item_list/#3/lb_status"), "Offline-Zeit: >1D");

    tap("item_list/#2/btn_pk");
    EXPECT_EQ(server.sent("getFriendBattleLog"), Texts{"[44]"});

    server.on("delFriend", "[1]");
    tap("item_list/#3/btn_del");
    EXPECT_EQ(alert(),
              "Löschen: Bist Du sicher, dass   Max  Bist du sicher die Freundschaft dem Spieler aufzukündigen?");
    tap("btn_yes");
    EXPECT_EQ(server.sent("delFriend"), Texts{"[10003]"});
    // A removal fetches the list again instead of just dropping the row.
    EXPECT_EQ(server.sent("friendList").size(), 2U);

    // Ida's pk is 0, so this starts a fight: the dialogs close and the battle screen names her.
    tap("item_list/#1/btn_pk");
    EXPECT_EQ(dialogs(), Texts{});
    EXPECT_EQ(screen() + "|" + text("lbl_state"), "battleUI|Nächster GegnerIda ...");
}

TEST_F(SocialTest, RequestsAreAnsweredAndListsAreFetchedAtMostEveryFiveSeconds) {
    server.on("friendReqlist", kFriends);
    server.on("addFriend", "[1]");
    server.on("delReqFriend", "[1]");
    openFriends();
    EXPECT_EQ(text("item_list/#2/lbl_time"), "Zeit 1H 1M ");
    tap("btn_list");
    // Both lists have been shown by now; clearing the record leaves the requests of the steps
    // below.
    server.forgetSent();
    tap("btn_req");
    tap("item_list/#2/btn_del");
    tap("btn_list");
    tap("btn_req");
    tap("item_list/#1/btn_receive");
    EXPECT_EQ(toasts(), (Texts{"Verweigert", "Akzeptiert"}));
    // The answers given earlier remain visible after switching between the lists.
    EXPECT_EQ(text("item_list/#1/lbl_state") + text("item_list/#2/lbl_state"), "AkzeptiertAbgelehnt");
    tap("btn_list");
    wait(5.1);
    tap("btn_req");
    // The quick switches before the acceptance added no list request. One friendList follows it,
    // and friendReqlist is fetched again once five seconds have passed.
    EXPECT_EQ(server.sentNames(), (Texts{"delReqFriend", "addFriend", "friendList", "friendReqlist"}));

    server.on("findFriend", "[1]");
    tap("btn_sear");
    // Neither text nor 9999 reaches the server; 10000 is accepted and sent.
    for (const char* id : {"abc", "9999", "10000"}) {
        type("text_uid", id);
        tap("btn_search");
    }
    EXPECT_EQ(toasts(), Texts(2, "Korrekte ID eingeben"));
    EXPECT_EQ(server.sent("findFriend"), Texts{"[10000]"});
    EXPECT_TRUE(isOpen("PvpDetail"));
}

using SocialPlay = PlayTest;

// Plays the exchange from both ends: the visitor asks, the player accepts and writes, and the
// visitor's own mailbox proves the delivery.
TEST_F(SocialPlay, TwoPlayersBecomeFriendsAndWriteAndRewardsMatchTheLedger) {
    stopFights();
    playAs("Neuling");
    const standin::Visitor veteran(*standin, "veteran");
    veteran.send("reqFriend", {user().uid});
    tap("btn_more");
    tap("btn_friend");
    tap("btn_receive");
    tap("btn_list");
    tap("item_list/#1/btn_mail");
    type("TextField_message", "Danke!");
    tap("btn_send");
    EXPECT_EQ(veteran.send("getMail").at(2).at(1)["mcontent"].text(), "Danke!");

    foreground();
    open("Mail");
    // Read just before the claim, so the comparison shows the reward alone.
    const Int gems = user().ug;
    tap("btn_getreward");
    EXPECT_GT(user().ug, gems);
    expectHoldingsMatchLedger();
}

}  // namespace
}  // namespace game
