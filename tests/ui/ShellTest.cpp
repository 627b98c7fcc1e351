/*
 * Tests the frame around the game's screens: entering and leaving, the hub with its badges, buffs
 * and gates, the settings and the guides. Most tests script the server's replies, drive the client
 * by taps or direct calls, and compare what is shown with what was sent. Replies can be held back
 * and answered later, which lets a test log out or close a dialog while a request is still under
 * way. The last test plays against a full game server instead, to leave and return in the middle
 * of a fight.
 */
#include <gmock/gmock.h>

#include "Model/ClubState.h"
#include "Model/ConfigData.h"
#include "UI/GameArea.h"
#include "UI/GameUI.h"
#include "UI/MainUI.h"
#include "UI/Tutorial.h"
#include "tests/support/GameTest.h"
#include "tests/support/PlayTest.h"
#include "tools/drive/HeadlessClient.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class ShellTest : public GameTest {
protected:
    // Changes what the server will answer and brings the client to the foreground, which makes it
    // fetch the player's data again.
    void reloadUinfo(const std::string& fields) {
        setUinfo(fields);
        foreground();
    }
    void logOut() {
        back();
        tap("btn_yes");
    }
    // Guide icons hang on the control itself under this tag.
    bool hasGuideIcon(const std::string& control) { return widget(control).childByTag(7777) != nullptr; }
    // The end time is in whole seconds from the start of the test clock. Further fields in more
    // must begin with a comma, since they go in before the closing brace.
    static std::string buff(const std::string& name, double secondsLeft, const std::string& more = "") {
        return fmt::format(R"({{"name":"{}","bpvalue":1,"bvalue":1250,"imgs":"res/item/71.png","endts":{}{}}})", name,
                           wholePart(kStartTime + secondsLeft), more);
    }
};

TEST_F(ShellTest, EntryFetchesEverythingOnceAndAppliesTheSoundSettings) {
    storage.set("music", "0");
    server.on("getGiftActivity3", R"([1,{"20003":"1900000000"}])");
    reachLoginScreen();
    logIn();
    // Asks to enter a second time while the login is already entering. The counts below show that
    // nothing is fetched twice.
    get<GameUI>().doEnterGame();
    reachHub();

    for (const char* command : {"getGuideInfo", "getGiftActivity3", "getGiftInfoNew", "friendReqlist", "getUserBuff"}) {
        EXPECT_THAT(server.sent(command), ElementsAre("{}")) << command;
    }
    EXPECT_THAT(server.sent("getMyClub"), ElementsAre("[5000]"));
    // Only a player of level 80 is asked about this task.
    EXPECT_THAT(server.sent("getUserSeniorTask1"), IsEmpty());
    EXPECT_TRUE(user().onSaleOrNot(kSaleEnchanting));
    // Sound effects were never stored and default to on, while the stored 0 keeps the music
    // silent.
    EXPECT_EQ(storage.get("effect"), "1");
    EXPECT_EQ(audio.music, "");
}

TEST_F(ShellTest, EntryWaitsForTheGearAndTriesAgainAfterAFailure) {
    server.fail("getEquip");
    reachLoginScreen();
    logIn();
    wait(1);
    // The first request failed on the network. Closing that alert sends the next one, which is now
    // refused by the server.
    server.on("getEquip", R"([0,"Wartung"])");
    tap("btn_close");
    wait(2);
    EXPECT_THAT(alert(), HasSubstr("Wartung"));
    EXPECT_EQ(text("lbl_msg"), "Erhalte Tascheninformationen...");
    // The bar stands still at this step, as entry does not go on without the gear.
    EXPECT_DOUBLE_EQ(widget("bar_process").size().width, 169.5);

    server.on("getEquip", R"([1,{"ep":""}])");
    tap("btn_close");
    reachHub();
    // One request failed, one was refused and one answered. The bag was asked for once, after
    // that.
    EXPECT_THAT(server.sent("getEquip"), SizeIs(3));
    EXPECT_THAT(server.sent("getBag"), SizeIs(1));
}

TEST_F(ShellTest, TheGearsRetryOutlastsOtherAlertsButNotTheLogin) {
    server.on("getEquip", R"([0,"Wartung"])");
    server.fail("getGuideInfo");
    reachLoginScreen();
    logIn();
    EXPECT_THAT(alert(), HasSubstr("Netzwerkfehler"));
    // Closing the alert of the other failure must uncover the one about the gear, not swallow it.
    tap("btn_close");
    EXPECT_THAT(alert(), HasSubstr("Wartung"));

    back();
    tap("btn_yes");
    // Back on the login screen a new question is opened and cancelled. The old alert must not turn
    // up behind it, or its button would go on entering a game that was left.
    back();
    tap("btn_cancel");
    EXPECT_EQ(alert(), "");
    EXPECT_TRUE(shown("login_button"));
}

TEST_F(ShellTest, Level80WithoutAnAdvancedClassAsksForItsTask) {
    setUinfo(R"({"ulv":80})");
    enterGame();
    // Logging in twice shows that the task is asked for again on each entry, not just once per
    // run.
    logOut();
    server.hold("getUserSeniorTask1");
    enterGame();
    // The reply is held until now, so the toast can only come from the second login.
    answer("getUserSeniorTask1", R"([0,"Noch nicht"])");
    EXPECT_THAT(toasts(), ElementsAre("Noch nicht"));
}

TEST_F(ShellTest, RepliesOfAnEndedLoginReachNeitherTheLoginScreenNorTheNextCharacter) {
    server.on("getMyClub", R"([1,{"signleft":-1},{"cid":7,"cname":"Falken"}])");
    server.on("getUserBuff", "[1,[" + buff("Segen", 9000) + "]]");
    enterGame();
    // These replies stay out until the test hands them over, the first after the logout and the
    // rest to the next character.
    for (const char* command : {"getUinfo", "getUserBuff", "logout"}) server.hold(command);
    // Called twice to have two late replies: one arrives on the login screen, the other when the
    // second character is already playing.
    get<GameUI>().loadUinfo();
    get<GameUI>().loadUinfo();
    get<MainUI>().showBuff();
    get<MainUI>().battleFinish(5, 5);
    logOut();
    tap("btn_more");
    tap("btn_logout");
    EXPECT_EQ(alert(), "Neu laden: Zurück zur Loginseite");
    tap("btn_yes");

    // Two logouts are waiting, one from leaving and one from the dialog. The second must do no
    // harm.
    answer("logout", "[1]");
    answer("logout", "[1]");
    const std::string lateUinfo = "[1,0," + uinfo() + "]";
    answer("getUinfo", lateUinfo);
    // The late player data must not fill the cleared user again.
    EXPECT_EQ(user().uid, 0);
    EXPECT_FALSE(get<ClubState>().isMember());
    EXPECT_THAT(dialogs(), Not(Contains("MoreDetail")));

    server.on("getMyClub", "[2,[],0,0]");
    setUinfo(R"({"uname":"Zweiter"})");
    enterGame();
    answer("getUinfo", lateUinfo);
    answer("getUserBuff", "[1,[" + buff("Segen", 9000) + "]]");
    tap("pnl_buff");
    // The reply named the first character, and the buff was his too. Neither may show up for the
    // second.
    EXPECT_EQ(text("lbl_username"), "Zweiter");
    EXPECT_FALSE(shown("img_buff1"));
    EXPECT_THAT(dialogs(), IsEmpty());
}

TEST_F(ShellTest, AFailedLogoutLeavesTheGameRunning) {
    enterGame();
    server.fail("logout");
    logOut();
    EXPECT_THAT(alert(), HasSubstr("Netzwerkfehler"));
    EXPECT_EQ(screen(), "mainUI");
    // Only a logout the server confirms clears the user, so the hub stays in play with its player.
    EXPECT_EQ(user().uid, 10500);
}

TEST_F(ShellTest, HubAndHeaderFollowThePlayersValues) {
    enterGame();
    EXPECT_EQ(image("icon_job"), "res/ui/images/img_08.png");
    EXPECT_FALSE(shown("btn_mail/img_new"));

    reloadUinfo(R"({"ulv":1,"uexp":51,"senior":6,"mail":1,"vip":12})");
    // Small changes made on the client, without a request: 1000000 - 1 gold and 5000 + 7 gems.
    get<GameUI>().addUserCoin(-1);
    get<GameUI>().addUserUg(7);
    EXPECT_EQ((Texts{text("lbm_coin"), text("lbm_zuanshi"), text("lbl_lv"), text("bmf_vip")}),
              (Texts{"999999", "5007", "Level: 1", "V12"}));
    EXPECT_EQ(get<MainUI>().ui.bar("expbar").percent(), 50);
    EXPECT_EQ(image("icon_job"), "res/ui/images/img_382.png");
    EXPECT_TRUE(shown("btn_mail/img_new"));

    // The header has labels of its own, which must show the same gems and level as the hub. Going
    // back to the hub hides it.
    get<GameUI>().setMainHeaderVisible(true);
    EXPECT_EQ((Texts{text("lbm_ug"), text("lbm_lv")}), (Texts{"5007", "Level: 1"}));
    tap("btn_main");
    EXPECT_FALSE(shown("lbm_ug"));
}

TEST_F(ShellTest, ReachingTheNextLevelReloadsInfoAndSales) {
    setUinfo(R"({"ulv":1})");
    server.on("getGiftActivity3", R"([1,{"20003":1900000000}])");
    enterGame();
    // One point short of the next level nothing is sent. The single point added below reaches the
    // limit exactly and starts the reload.
    get<GameUI>().addUserExp(user().ulvExpMax - 1);
    EXPECT_THAT(server.sentNames(), IsEmpty());

    server.on("getGiftActivity3", R"([0,"Keine Aktion"])");
    get<GameUI>().addUserExp(1);
    settle();
    EXPECT_THAT(server.sentNames(), ElementsAre("getUinfo", "getGiftActivity3"));
    EXPECT_THAT(toasts(), ElementsAre("Keine Aktion"));
    // A refused sales list drops the sale known from before instead of keeping it.
    EXPECT_FALSE(user().onSaleOrNot(kSaleEnchanting));
}

TEST_F(ShellTest, GatesAndRefusalsKeepTheHubInFront) {
    server.on("getSysPvtOpen", R"([1,1,""])");
    server.on("getMyGroupInfo", R"([0,"Keine Liga"])");
    server.on("getMyClub", R"([0,"Gilden ruhen"])");
    enterGame();
    // Each value lies just below its gate, except for the club at level 12 and the league, where
    // the server itself refuses.
    const struct {
        const char* uinfo;
        const char* button;
        const char* toast;
    } cases[] = {
        {R"({"zhanli":999})", "btn_pk", "1000+ Kraft benötigt."},
        {R"({"ulv":39})", "btn_sky", "Freischaltung bei Lv40"},
        {R"({"ulv":14})", "btn_hire", "Freischaltung ab Lv.15"},
        {R"({"ulv":12})", "btn_union", "Gilden ruhen"},
        {R"({"ulv":11})", "btn_union", "Freischaltung bei Lv12"},
        {R"({"ulv":4})", "btn_skill", "Wird auf Level 5 freigeschaltet"},
        {"{}", "btn_grp", "Keine Liga"},
    };
    for (const auto& [fields, button, toast] : cases) {
        reloadUinfo(fields);
        tap(button);
        EXPECT_THAT(toasts(), ElementsAre(toast));
        EXPECT_EQ(screen(), "mainUI");
    }
    // Two cases tap the club, but level 11 is turned away before asking, so one request went out.
    EXPECT_THAT(server.sent("getMyClub"), ElementsAre("[999]"));
}

TEST_F(ShellTest, BadgesShowWhatWaits) {
    // One gift with stat 1 is enough for the badge. The two numbers behind the list become paygift
    // and mooncard.
    server.on("getGiftInfoNew", R"([1,[{"stat":0},{"stat":1}],0,12])");
    server.on("getMyClub", R"([1,{"signleft":-1},{"cid":7,"cname":"Falken"}])");
    server.on("friendReqlist", R"([1,[{"uid":10001}]])");
    enterGame();
    for (const char* badge : {"img_new_gift", "img_unsign", "img_new_more"}) EXPECT_TRUE(shown(badge)) << badge;
    EXPECT_EQ(std::tuple(user().paygift, user().mooncard, user().cid, user().cname), std::tuple(0, 12, 7, "Falken"));

    // Opened twice, the dialog shows the friend badge both times but sends its requests once.
    for (int showing = 0; showing < 2; ++showing) {
        tap("btn_more");
        EXPECT_TRUE(shown("img_new_friend"));
        tap("btn_close");
    }
    EXPECT_FALSE(shown("img_new_more"));
    EXPECT_THAT(server.sentNames(), ElementsAre("checkServiceOpen", "friendReqlist"));

    server.on("getGiftInfoNew", R"([0,"Später"])");
    server.on("getMyClub", "[2,[],0,0]");
    get<MainUI>().showImg();
    wait(0.6);
    EXPECT_THAT(toasts(), ElementsAre("Später"));
    // A refused gift list and a lost membership take their badges away, and the club id goes back
    // to 0.
    EXPECT_FALSE(shown("img_new_gift") || shown("img_unsign") || get<ClubState>().isMember());
    EXPECT_EQ(user().cid, 0);
}

TEST_F(ShellTest, WinRateShowsItsTrend) {
    enterGame();
    // The colour compares with the rate before: the first has nothing to compare and stays white,
    // 60 is a rise, 55.5 a fall, and the same 55.5 again is white.
    for (const auto& [rate, trend] :
         {std::pair{50.0, UICommon::White}, {60, UICommon::Green}, {55.5, UICommon::Red}, {55.5, UICommon::White}}) {
        get<MainUI>().setBattleRate(rate);
        EXPECT_EQ(color("lbl_rate"), trend) << rate;
    }
    // The label cuts 55.5 to 55 and does not round up.
    EXPECT_EQ(text("lbl_rate"), "Sieg: 55%");
    EXPECT_EQ(text("lbl_map"), "Karte: " + get<ConfigData>().cfg_map.at(3).mname);
    EXPECT_THAT(text("lbl_time"), testing::MatchesRegex("Serverzeit: 9:00:0[0-9]"));
}

TEST_F(ShellTest, GainsFloatUpOnlyOnTheHub) {
    enterGame();
    const auto floating = [this] { return client().scene().childByTag(layer::kToast); };
    tap("btn_bag");
    get<MainUI>().battleFinish(12, 34);
    // The fight ended while the bag was open, so no gains may float over it.
    EXPECT_EQ(floating(), nullptr);

    tap("btn_main");
    get<MainUI>().battleFinish(12, 34);
    ASSERT_NE(floating(), nullptr);
    EXPECT_EQ(floating()->text(), "Gold+12");
    wait(0.6);
    // Experience follows the gold after a short delay and is then the newest node of the scene.
    EXPECT_EQ(client().scene().children().back()->text(), "Exp+34");
}

TEST_F(ShellTest, BuffsAreListedByExpiryAndFetchedAgainWhenOneEnds) {
    // 5430 seconds are 1 hour, 30 minutes and 30 seconds, and the list leaves the seconds out. The
    // num of 2 puts "(Set)" before the name.
    std::string lasting = buff("Orden", 5430, R"(,"num":2)");
    for (int i = 0; i < 5; ++i) lasting += "," + buff("Trank", 90000);
    server.on("getUserBuff", "[1,[" + lasting + "," + buff("Funke", 20) + "]]");
    enterGame();
    EXPECT_TRUE(shown("img_buff6"));
    tap("pnl_buff");
    EXPECT_EQ(rows("buff_list"), 7);
    // Sent last, this buff is listed first because it ends in 20 seconds. Its 1250 is shown as 12
    // percent.
    EXPECT_THAT(texts("buff_list/#1"), ElementsAre("Funke-Stärke+12%", "Verbleibende Zeit: 0M"));
    EXPECT_THAT(texts("buff_list/#2"), ElementsAre("(Set)Orden-Stärke+12%", "Verbleibende Zeit: 1H 30M "));
    tap("btn_close1");

    // Time now runs until the client asks on its own, as it must when the 20 seconds are over. The
    // limit of 60 keeps a request that never comes from looping forever.
    server.hold("getUserBuff");
    while (server.sent("getUserBuff").empty() && clock.steadyTime() < kStartTime + 60) wait(1);
    tap("pnl_buff");
    // While the new list is on its way the tap opens nothing yet; the dialog comes with the reply.
    EXPECT_FALSE(isOpen("Buff"));
    allowMissingFiles();
    // The picture's name leads out of the resource folder, and the list shows the substitute icon
    // in its place. The test has to allow the missing file first.
    answer("getUserBuff", R"([1,[{"name":"Dieb","imgs":"../../etc/passwd","endts":1900000000}]])");
    EXPECT_EQ(rows("buff_list"), 1);
    EXPECT_EQ(image("buff_list/#1/img_icon"), "res/ui/glyph/sparkles.png");
    tap("btn_close");
    // An empty object counts as an empty list. It clears the icons and must not open the dialog
    // that was just closed.
    answer("getUserBuff", "[1,{}]");
    EXPECT_FALSE(isOpen("Buff") || shown("img_buff1"));
}

TEST_F(ShellTest, SoundsSwitchAtOnceAndTheChatOnlyWhenSaved) {
    storage.set("disableChat", "1");
    enterGame();
    // Three digits in the order music, effects, chat disabled.
    const auto stored = [this] { return storage.get("music") + storage.get("effect") + storage.get("disableChat"); };
    const auto toggleAll = [this] {
        for (const char* control : {"btn_tool", "row_sound1", "row_sound2", "row_chat"}) tap(control);
    };
    tap("btn_more");
    toggleAll();
    // Both sounds are stored as soon as they are switched, while the chat still has its old value.
    EXPECT_EQ(stored(), "001");
    EXPECT_EQ(audio.music, "");
    tap("btn_cancel");
    // Cancelling puts the sounds back and starts the music again.
    EXPECT_EQ(stored(), "111");
    EXPECT_EQ(audio.music, "res/sound/bg2.mp3");

    toggleAll();
    tap("btn_save");
    EXPECT_EQ(stored(), "000");
}

TEST_F(ShellTest, GuidesAreArmedByLevelUntilTheirPageIsSeen) {
    setUinfo(R"({"ulv":4})");
    // A 1 means the page was seen, so the battle button never gets an icon here. The 0 sent as a
    // string counts as unseen like the others.
    server.on("getGuideInfo", R"([1,{"battle":1,"skill":0,"partner":"0","powerEle":0,"delequipnew":0}])");
    enterGame();
    const auto armed = [this] {
        Texts controls{"btn_battle", "btn_skill", "btn_hire", "btn_equip", "btn_ronglian"};
        std::erase_if(controls, [this](const std::string& control) { return !hasGuideIcon(control); });
        return controls;
    };
    // Level 4 is too low for all of the unseen guides.
    EXPECT_THAT(armed(), IsEmpty());
    reloadUinfo(R"({"ulv":20,"bag":0})");
    EXPECT_THAT(armed(), ElementsAre("btn_skill", "btn_hire", "btn_equip", "btn_ronglian"));

    server.on("viewGuide", "[0]");
    get<Tutorial>().follow("partner");
    tap("btn_close");
    tap("btn_equip");
    EXPECT_EQ(text("lbl_title"), "Element Details");
    tap("btn_close");
    tap("btn_main");
    server.on("viewGuide", "[1]");
    get<Tutorial>().follow("delequipnew");
    EXPECT_EQ(text("lbl_title"), "Über Schmelzen");
    tap("btn_close");
    // Each page reports itself once under its own name, in the order of viewing.
    EXPECT_THAT(server.sent("viewGuide"), ElementsAre(R"(["partner"])", R"(["powerEle"])", R"(["delequipnew"])"));

    reloadUinfo(R"({"ulv":21})");
    EXPECT_THAT(armed(), ElementsAre("btn_skill", "btn_equip"));
}

TEST_F(ShellTest, BossTipsComeOneByOneAsTheLevelAllows) {
    setUinfo(R"({"ulv":4})");
    server.on("getGuideInfo", R"([1,{"boss":0}])");
    server.on("viewGuide", "[1]");
    enterGame();
    std::set<std::string> pages;
    const auto loseTenFights = [&] {
        // Ten rounds are more than there are tips, so the rounds in which no page opens are passed
        // over.
        for (int fight = 0; fight < 10; ++fight) {
            get<Tutorial>().setGuide("boss");
            if (!isOpen("Guide")) continue;
            pages.insert(text("pnl_message"));
            tap("btn_close");
        }
    };
    loseTenFights();
    // The set holds each text once. Level 4 allows two tips and level 20 seven more.
    EXPECT_THAT(pages, SizeIs(2));
    EXPECT_TRUE(hasGuideIcon("btn_main") && hasGuideIcon("btn_shop"));
    tap("btn_main");
    EXPECT_FALSE(hasGuideIcon("btn_main"));

    reloadUinfo(R"({"ulv":20})");
    loseTenFights();
    EXPECT_THAT(pages, SizeIs(9));
    // As many reports as different pages, so no tip came twice.
    EXPECT_THAT(server.sent("viewGuide"), SizeIs(9));
}

using ShellPlayTest = PlayTest;

TEST_F(ShellPlayTest, ANewPlayerLeavesInTheMiddleOfAFightAndComesBack) {
    playAs("Neuling");
    tap("btn_battle");
    EXPECT_EQ(text("lbl_title"), "Automatisches Heranzüchten");
    back();
    tap("btn_yes");
    reachLoginScreen();
    // Forgets what leaving the game sent, so that anything seen in the next 30 seconds would come
    // from a fight still running.
    server.forgetSent();
    wait(30);
    EXPECT_THAT(server.sentNames(), IsEmpty());

    playAs("Neuling");
    EXPECT_EQ(text("lbl_username"), "Neuling");
    tap("btn_battle");
    // The guide was seen before leaving and must not come up again after the new login.
    EXPECT_FALSE(isOpen("Guide"));
    // The fights have to stop first, or another reward could arrive between the two sides of the
    // comparison.
    stopFights();
    expectHoldingsMatchLedger();
}

}  // namespace
}  // namespace game
