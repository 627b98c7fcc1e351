#include "Model/ConfigData.h"
#include "Model/ServerClock.h"
#include "Model/ServerLabels.h"
#include "Model/TestPasscode.h"
#include "Net/Config.h"
#include "Net/DownloadFolder.h"
#include "Platform/Platform.h"
#include "engine/scene/Input.h"
#include "tests/support/GameTest.h"
#include "tests/support/PlayTest.h"
#include "tools/drive/HeadlessClient.h"

namespace game {
namespace {

constexpr const char* kTwoCharacters = R"([1,0,[
    [11,"key11",{"ujob":1,"sex":1,"ulv":85,"uname":"Kastor","senior":4,"zhanli":900,"vip":2}],
    ["12","key12",{"ujob":3,"sex":2,"ulv":7,"uname":"Polluxa","senior":0,"zhanli":80,"vip":0}]]])";

/// Server n is named "Sn" and has the state n.
std::string serverList(const std::vector<Int>& ids, const std::string& moreMembers = "") {
    Value servers = Value::list();
    for (const Int id : ids) {
        servers.push(Value::object({{"index", std::to_string(id)},
                                    {"name", numbered("S", id)},
                                    {"state", id},
                                    {"url", fmt::format("http://s{}.test/game", id)}}));
    }
    return fmt::format(R"({{{}"serverlist":{}}})", moreMembers, servers.dump());
}

class LoginTest : public GameTest {
protected:
    void offer(const std::vector<Int>& recent, const std::string& allsid) {
        server.onRaw("serverlist",
                     serverList(recent, fmt::format(R"("currentVersion":"3.0.10","allsid":"{}",)", allsid)));
    }
    void reachServerChoice() {
        reachLoginScreen();
        tap("btn_close");
    }
    void reachClassChoice() {
        setUinfo(R"({"ujob":0})");
        reachLoginScreen();
        logIn();
        ASSERT_EQ(text("lbl_title"), "Spieletipps");
        tap("btn_close");
    }
    Texts askedSids() const {
        Texts sids;
        for (const std::string& query : server.sent("serverlistdetail"))
            sids.push_back(query.substr(query.rfind('=') + 1));
        return sids;
    }
    Texts storedServers() const {
        return {storage.get("server_id"), storage.get("recentLoginServer1_id"), storage.get("recentLoginServer2_id")};
    }
};

TEST(ServerLabels, NameGroupsByTheirIds) {
    for (const auto& [id, label] : std::vector<std::pair<Int, std::string>>{{10, " 1-10 Server"},
                                                                            {1001, " 1-10 Server"},
                                                                            {991, "Internet 0-0 Server"},
                                                                            {2001, "Test 0-0 Server"},
                                                                            {900011, "Intranet 11-20 Server"}}) {
        EXPECT_EQ(serverGroupLabel(serverGroupOf(id, 10), 10), label);
    }
}

TEST_F(LoginTest, TheListFetchesEachGroupOnceAndFolds) {
    storage.set("server_id", "77");
    offer({1}, "1,2,7,9,11,25");
    server.onRaw("serverlistdetail", serverList({2, 7, 1, 99}));
    reachServerChoice();
    tap("btn_choose");
    EXPECT_FALSE(shown("login_button"));
    EXPECT_EQ(texts("server_list"),
              (Texts{" 21-30 Server", " 11-20 Server", " 1-10 Server", "S7(Wartung)", "S2(Heiß)", "S1(Normal)"}));
    EXPECT_EQ(color("server_list/#5/server_name"), (Color{255, 153, 0}));

    tap("server_list/#3");
    EXPECT_EQ(rows("server_list"), 3);
    server.onRaw("serverlistdetail", serverList({25}));
    tap("server_list/#1");
    EXPECT_EQ(texts("server_list"), (Texts{" 21-30 Server", "S25(Wartung)", " 11-20 Server", " 1-10 Server"}));
    tap("server_list/#4");
    EXPECT_EQ(rows("server_list"), 6);
    EXPECT_EQ(askedSids(), (Texts{"1%2C2%2C7%2C9", "25"}));
}

TEST_F(LoginTest, ALongListOpensAtTheLastServer) {
    std::vector<Int> ids;
    for (Int id = 1; id < 300; id += 10) ids.push_back(id);
    storage.set("server_id", "11");
    offer({11}, joinWholes(ids));
    server.onRaw("serverlistdetail", serverList({11}));
    reachServerChoice();
    tap("btn_choose");
    EXPECT_EQ(text("server_list/#30"), "S11(Wartung)");
    EXPECT_TRUE(widget("server_list").windowBox().contains(widget("server_list/#30").toWindow({1, 1})));
}

TEST_F(LoginTest, AGroupThatFailedIsAskedForAgain) {
    offer({1}, "1,2");
    server.onRaw("serverlistdetail", "{}");
    reachLoginScreen();
    tap("btn_close");
    tap("btn_close");
    server.fail("serverlistdetail");
    tap("btn_choose");
    EXPECT_EQ(alert(),
              "Verbindung fehlgeschlagen: Serverliste erhalten fehlgeschlagen, Spiel bitte in einem besseren Netzwerk "
              "neustarten.");
    tap("btn_close");
    EXPECT_TRUE(shown("login_button"));

    server.onRaw("serverlistdetail", serverList({1, 2}));
    tap("btn_choose");
    EXPECT_EQ(rows("server_list"), 3);
}

TEST_F(LoginTest, TheServerPlayedOnBecomesTheMostRecent) {
    offer({1, 2, 3}, "1,2,3,4");
    server.onRaw("serverlistdetail", serverList({1, 2, 3, 4}));
    reachServerChoice();
    EXPECT_EQ(storedServers(), (Texts{"1", "2", "3"}));

    tap("btn_choose");
    tap("server_list/#2");
    EXPECT_EQ(text("lbl_lastserver_1"), "S4(Schlange)");
    tap("sververSelectImg_2");
    EXPECT_EQ(user().server->index, 2);
    EXPECT_EQ(image("sververSelectImg_2"), "res/ui/images/img_157.png");
    tap("login_button");
    EXPECT_EQ(storedServers(), (Texts{"2", "1", "3"}));
    EXPECT_EQ(dialogs(), Texts{"LoginAccount"}) << "the store login comes first";

    tap("btn_close");
    tap("sververSelectImg_1");
    tap("login_button");
    EXPECT_EQ(storedServers(), (Texts{"4", "2", "1"})) << "slot 1 selects the server that it shows";

    offer({1, 4, 2}, "1,2,3,4");
    launch();
    reachLoginScreen();
    EXPECT_TRUE(server.sent("serverlist").back().ends_with("&recsid=4%2C2%2C1"));
    EXPECT_EQ(texts("pnl_slots"), (Texts{"S4(Schlange)", "Alle Server", "S2(Heiß)", "S1(Normal)"}));
}

TEST_F(LoginTest, WithoutServersOnlyTheAnnouncementShows) {
    server.onRaw("serverlist", R"({"currentVersion":"3.0.10","news":[{"text":"Wartung bis 12 Uhr"}]})");
    launch();
    wait(1.2);
    EXPECT_EQ(dialogs(), Texts{"InfoDialog"});
    EXPECT_EQ(text("lbl_title") + text("sv_report"), "Ankündigung: Wartung bis 12 Uhr");
    tap("btn_close");
    for (const char* button : {"login_button", "btn_change_account"}) {
        tap(button);
        EXPECT_EQ(toasts(), Texts{"Bitte wähle einen Server."});
    }
    EXPECT_EQ(server.sentNames(), Texts{"serverlist"});
}

TEST_F(LoginTest, OnlyAnAcceptedAccountIsRemembered) {
    reachLoginScreen();
    type("pnl_username", "jörg");
    tap("btn_login");
    EXPECT_EQ(toasts(), Texts{"Gib Benutzernamen und Passwort ein."});

    server.on("loginAccount", R"([0,"Falsches Passwort"])");
    type("pnl_password", "geheim");
    tap("btn_login");
    EXPECT_EQ(toasts(), Texts{"Falsches Passwort"});
    EXPECT_EQ(storage.get("login_name"), "");

    server.on("loginAccount", R"([1,10500,"key"])");
    tap("txt_password");
    app().director().input().key(engine::Key::Enter);
    settle();
    EXPECT_EQ(toasts(), Texts{"Erfolgreich angemeldet"});
    EXPECT_EQ(storage.get("login_password").find("geheim"), std::string::npos);

    server.forgetSent();
    launch();
    reachLoginScreen();
    EXPECT_EQ(server.sent("loginAccount"), Texts{R"(["local","jörg","geheim"])"});
    EXPECT_EQ(dialogs(), Texts{});
    EXPECT_EQ(text("lbl_loginname"), "jörg");

    tap("btn_change_account");
    EXPECT_EQ(dialogs(), Texts{"LoginAccount"});
}

TEST_F(LoginTest, TheAccountIsTypedWithTheKeysOfADesktop) {
    reachLoginScreen();
    const auto typeHere = [this](const std::string& text) { app().director().input().type(text); };
    tap("txt_username");
    typeHere("Jörg");
    keys("Left Left");
    typeHere("X");
    keys("Home");
    typeHere("A");
    keys("End");
    typeHere("Z");
    keys("Shift+Left");
    typeHere("Q");
    keys("Ctrl+A Ctrl+C Tab");
    EXPECT_EQ(bridge.clipboard, "AJöXrgQ");
    typeHere("geheimnis");
    keys("Ctrl+Left Shift+End Ctrl+X Ctrl+C");
    EXPECT_EQ(bridge.clipboard, "AJöXrgQ");

    server.on("loginAccount", R"([1,10500,"key"])");
    keys("Enter");
    settle();
    EXPECT_EQ(server.sent("loginAccount"), Texts{R"(["local","AJöXrgQ","geheimnis"])"});
    EXPECT_EQ(toasts(), Texts{"Erfolgreich angemeldet"});
}

TEST_F(LoginTest, TheChosenCharacterEntersTheGame) {
    server.on("loginAccount", kTwoCharacters);
    server.on("getServerTime", "[1,500,-5]");
    reachLoginScreen();
    logIn();
    EXPECT_EQ(text("lbl_jobname1") + " " + text("lbl_job1"), "Lv.85 Kastor Berserker");
    EXPECT_EQ(server.sent("login"), Texts{});

    tap("btn_accounts2");
    EXPECT_NEAR(get<ServerClock>().now(), 500, 1);
    reachHub();
    EXPECT_EQ(user().uid, 12);
    EXPECT_EQ(user().uidkey, "key12");
    EXPECT_EQ(get<ServerClock>().serverTimeZone, -5);
}

TEST_F(LoginTest, ALoginThatFailsLeavesNobodyLoggedIn) {
    server.on("login", R"([0,"Account gesperrt"])");
    reachLoginScreen();
    logIn();
    EXPECT_EQ(toasts().back(), "Account gesperrt");
    EXPECT_EQ(user().uid, 0);
    EXPECT_FALSE(widget("login_button").enabled());

    wait(2.1);
    server.on("loginAccount", R"([1,0,[[11,"key11",{}]]])");
    server.fail("login");
    tap("login_button");
    EXPECT_EQ(user().uidkey, "key11") << "a single character needs no choice";
    EXPECT_EQ(user().uid, 0);
    tap("btn_close");

    wait(2.1);
    server.on("loginAccount", "[1,10500,[]]");
    tap("login_button");
    EXPECT_EQ(server.sent("login").size(), 2) << "an empty list of characters stops the login";
}

TEST_F(LoginTest, ASlowSecondSequenceLeavesTheGameAlone) {
    reachLoginScreen();
    type("pnl_username", "held");
    type("pnl_password", "geheim");
    tap("btn_login");
    server.hold("loginAccount");
    tap("login_button");
    wait(2.1);
    foreground();
    tap("login_button");

    answer("loginAccount", kTwoCharacters);
    tap("btn_accounts1");
    reachHub();
    answer("loginAccount", kTwoCharacters);
    EXPECT_EQ(dialogs(), Texts{});
    EXPECT_EQ(user().uidkey, "key11");
    EXPECT_EQ(server.sent("login").size(), 1);
}

TEST_F(LoginTest, ABadDataFileStopsTheLoginUntilItIsMended) {
    reachLoginScreen();
    get<Config>().isTest = false;
    dataFolder.write("download/src/cfg/cfg.json", R"({"cfg_item":[{"itemid":1}]})");
    logIn();
    EXPECT_EQ(takeErrors().size(), 1);
    EXPECT_FALSE(get<ConfigData>().cfgInited);
    EXPECT_EQ(server.sent("login"), Texts{});

    get<DownloadFolder>().deleteDownloadDir2();
    tap("login_button");
    reachHub();
}

TEST_F(LoginTest, ANewPlayerCreatesACharacter) {
    reachClassChoice();
    tap("btn_05");
    EXPECT_EQ(image("img_5"), "res/ui/images/img_153.png");
    EXPECT_TRUE(text("pnl_desc").ends_with("Schlüsselwörter: Beweglichkeit, Schaden pro Sekunde"));
    toasts();
    tap("btn_start");
    EXPECT_EQ(toasts(), Texts{"Namen eingeben"});

    for (const auto& [verdict, message] :
         {std::pair{"2", "Nicht mehr als 10 Bytes"}, {"[1]", "Ungültiger Benutzername"}}) {
        server.on("setUinfo", verdict);
        type("pnl_username", "Kunigunde");
        tap("btn_start");
        EXPECT_EQ(toasts(), Texts{message});
        EXPECT_EQ(text("txt_name"), "");
    }

    server.on("getRandName", R"([1,"Isolde"])");
    tap("btn_rand");
    server.forgetSent();
    server.hold("setUinfo");
    tap("btn_start");
    tap("btn_start");
    tap("btn_01");
    EXPECT_EQ(server.sent("setUinfo").front(), R"([2,"Isolde",2])");
    answer("setUinfo", "1");
    EXPECT_EQ(std::tuple(user().ujob, user().usex, user().uname), std::tuple(2, 2, "Isolde"));
    answer("setUinfo", "0");
    EXPECT_EQ(toasts(), Texts{}) << "the second tap's refusal is of no interest";
    reachHub();
}

TEST_F(LoginTest, AnAccountSwitchLeavesTheClassChoice) {
    reachClassChoice();
    get<Platform>().switchAccount();
    settle();
    EXPECT_EQ(server.sent("logout"), Texts{"{}"});
    EXPECT_FALSE(shown("btn_start"));
    EXPECT_EQ(user().uid, 0);
    EXPECT_EQ(text("lbl_loginname"), "");

    tap("login_button");
    EXPECT_EQ(text("lbl_loginname"), "held") << "the stored account logs in again";
}

TEST_F(LoginTest, OnlyAPasscodeLeadsToTheTestServers) {
    bridge.becomeAndroid();
    bridge.answer("MyPlatform.PlatformLogin", "success|anna|token");
    settings.secondTestPasscode = scramblePasscode("Sesam");
    reachLoginScreen();
    EXPECT_EQ(text("lbl_loginname"), "anna");

    tap("lbl_ver");
    EXPECT_FALSE(shown("txt_passcode"));
    tap("lbl_ver");
    type("txt_passcode", "Sesan");
    tap("lbl_ver");
    EXPECT_EQ(alert(), "");
    type("txt_passcode", "Sesam");
    tap("lbl_ver");
    EXPECT_EQ(alert(), "Programmfehler bereinigen: Zur Testserverliste wechseln?");
    EXPECT_FALSE(get<Config>().isTest);

    tap("btn_yes");
    EXPECT_TRUE(get<Config>().isTest);
    EXPECT_EQ(server.sent("serverlist").size(), 2);
    EXPECT_EQ(text("lbl_loginname"), "anna");
}

TEST_F(LoginTest, TheBackKeyOutsideAGameAsksToQuit) {
    reachLoginScreen();
    back();
    foreground();
    EXPECT_EQ(alert(), "Hinweis: Bist Du sicher, dass Du das Spiel beenden willst?");
    tap("btn_yes");
    EXPECT_TRUE(client().ended());
}

using LoginPlay = PlayTest;

TEST_F(LoginPlay, ANewPlayerLeavesAndComesBack) {
    playAs("neuling");
    const Int uid = user().uid;
    back();
    tap("btn_yes");
    EXPECT_EQ(user().uid, 0);
    EXPECT_EQ(server.sent("serverlist").size(), 2);

    playAs("neuling");
    EXPECT_EQ(user().uid, uid);
    EXPECT_EQ(server.sent("setUinfo").size(), 1);
}

}  // namespace
}  // namespace game
