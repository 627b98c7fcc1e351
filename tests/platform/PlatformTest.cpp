/*
 * Runs Platform against a recorded native bridge, a hand-answered http and a host that the fixture
 * plays itself. Calls to Java or Objective-C collect in bridge.calls, and dialogs, toasts and
 * exits become notes, so a test compares both lists in order. Native answers and delayed work take
 * effect when wait() lets time pass. Login and purchase alternate between these sides: a native
 * result leads to a server request, whose reply leads to the next native call or a toast. The same
 * steps are tried on desktop, Android and iOS, where calls differ in form or do not happen.
 */
#include "Model/User.h"
#include "Net/Config.h"
#include "Platform/Platform.h"
#include "Platform/PlatformHost.h"
#include "Platform/TalkingData.h"
#include "base/NativeLayer.h"
#include "engine/Url.h"
#include "tests/support/RuntimeFixture.h"

namespace game {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// Being its own PlatformHost, the fixture sees what Platform asks of the game's interface without
// any real screen.
class PlatformTest : public RuntimeFixture, public PlatformHost {
protected:
    // The platform member is initialised before this body runs, so get<Platform>() comes before
    // the host is registered.
    PlatformTest() { context.provide<PlatformHost>(*this); }

    void toast(const std::string& text) override { note("toast: " + text); }
    void inform(const std::string& title, const std::string& text, Action onOk) override {
        note(title + ": " + text);
        // The action is kept and not run, so a test decides when the player answers. A later
        // dialog replaces it.
        answerYes = std::move(onOk);
    }
    void confirm(const std::string& title, const std::string& text, Action onYes) override {
        // The suffix lets a test tell a question from a plain message, since both go through
        // inform().
        inform(title, text + " (yes/no)", std::move(onYes));
    }
    void showLoading() override { loading = true; }
    void closeLoading() override { loading = false; }
    void showAccountDialog() override { note("account dialog"); }
    void setAccountLabel(const std::string& name) override { note("label: " + name); }
    bool isInGame() const override { return inGame; }
    void reloadPlayerInfo() override { note("reload"); }
    void leaveGame() override { note("leave game"); }
    void leaveNewCharacter() override { note("leave new character"); }
    void exitApplication() override { note("exit"); }

    void startOnAndroid() {
        // The device must be set before start(), which chooses the edition by it.
        bridge.becomeAndroid();
        // A failed ASSERT leaves only this helper, so the test goes on and bridge.calls stays
        // uncleared.
        ASSERT_TRUE(platform.start());
        // Drops the calls made by start(), so that takeCalls() shows just what the test itself
        // causes.
        bridge.calls.clear();
    }
    void holdSession() {
        platform.getPlatform().login_id = "anna";
        platform.getPlatform().login_session = "token";
    }
    void gameLogin() {
        platform.getPlatform().doGameLogin([this](const GameLogin& result) { login = result; });
    }
    /// Expects that command to be the oldest request, and answers it.
    void serve(const std::string& command, const std::string& params, const std::string& payload) {
        // The ampersands on both sides make the match exact: a command or parameter that merely
        // begins with the expected text does not pass.
        EXPECT_THAT(http.oldest().body, AllOf(HasSubstr("&func=" + command + '&'),
                                              HasSubstr(engine::encodeForm({{"param", params}}) + '&')));
        // The outer 1 marks the request as handled, and the payload carries its own status. A
        // refused login thus arrives as [1,[0, "Gesperrt"]].
        http.reply("[1," + payload + "]");
    }
    /// The native calls since the last look, with "S" for the long name of the string type.
    Notes takeCalls() {
        const std::string stringType = "Ljava/lang/String;";
        for (std::string& call : bridge.calls) {
            for (std::size_t at; (at = call.find(stringType)) != call.npos;) call.replace(at, stringType.size(), "S");
        }
        // Empties the list too, so each look covers only the calls since the previous one.
        return std::exchange(bridge.calls, {});
    }

    Platform& platform = get<Platform>();
    Action answerYes;
    bool loading = false;
    // Stands for a running game; tests set it to false to see what happens outside one.
    bool inGame = true;
    std::optional<GameLogin> login;
};

TEST_F(PlatformTest, StartFindsTheEditionOfTheDevice) {
    EXPECT_TRUE(platform.start());
    EXPECT_EQ(platform.platformType(), "local");
    EXPECT_TRUE(get<Config>().isTest);

    bridge.becomeAndroid();
    // start() may be repeated and chooses afresh, also switching isTest off again.
    EXPECT_TRUE(platform.start());
    EXPECT_EQ(platform.platformType(), "degp");
    EXPECT_FALSE(get<Config>().isTest);

    bridge.kind = engine::DeviceKind::IPhone;
    bridge.results["MyPlatform.getPlatformName"] = "deios";
    // An edition name the game does not know makes start() fail. The dialog comes first, and the
    // exit follows only when it is answered.
    EXPECT_FALSE(platform.start());
    answerYes();
    EXPECT_EQ(takeNotes(), (Notes{"Hinweis: Die Plattform „deios“ wird nicht unterstützt.", "exit"}));
    EXPECT_EQ(bridge.calls,
              (Notes{"AppActivity.getAnrdoidPlatform() ()Ljava/lang/String;", "MyPlatform.getPlatformName{}"}));
    EXPECT_EQ(platform.priceTable().at(1).gems, 2050);
}

TEST_F(PlatformTest, TheStoreLoginRepeatsUntilItSucceeds) {
    startOnAndroid();
    platform.doLogout();
    // Logging out makes no native call at once; it shows up in the list below, after time has
    // passed.
    EXPECT_EQ(takeCalls(), Notes{});
    bridge.answer("MyPlatform.PlatformLogout", "");
    // None of these counts as a login: "success|anna" lacks the token. Each leads to another
    // attempt, so three replies give four login calls, the last one still open.
    for (const char* reply : {"cancel", "", "success|anna"}) bridge.answer("MyPlatform.PlatformLogin", reply);
    for (int frame = 0; frame < 6; ++frame) wait(0.1);
    EXPECT_TRUE(loading);
    EXPECT_FALSE(platform.getPlatform().hasSession());
    const std::string loginCall = "MyPlatform.PlatformLogin(callback) (I)V";
    EXPECT_EQ(takeCalls(),
              (Notes{"MyPlatform.PlatformLogout(callback) (I)V", loginCall, loginCall, loginCall, loginCall}));

    // Answers the fourth call. Only now do the session, the label and the greeting appear, and the
    // loading sign goes.
    bridge.answer("MyPlatform.PlatformLogin", "success|anna|token");
    wait(0.1);
    EXPECT_FALSE(loading);
    EXPECT_EQ(takeNotes(), (Notes{"label: anna", "toast: Willkommen zur Ruvel!"}));

    gameLogin();
    // The reply gives the uid as the string "77", and it is read as the number 77.
    serve("loginAccount", R"(["degp","anna","token"])", R"([1, "77", "key"])");
    EXPECT_EQ(login.value().loginUid, 77);
    EXPECT_EQ(get<User>().uidkey, "key");
    EXPECT_EQ(takeCalls(), Notes{R"(TalkingData.setAccount("gtanna") (S)V)"});

    gameLogin();
    serve("loginAccount", R"(["degp","anna","token"])", R"([0, "Gesperrt"])");
    EXPECT_EQ(takeNotes(), Notes{"toast: Gesperrt"});
    // On Android a refusal by the server opens the store login again; the desktop test below gets
    // just the toast.
    EXPECT_EQ(takeCalls(), Notes{loginCall});
}

TEST_F(PlatformTest, ADesktopLogsInThroughTheAccountDialogAndCannotPay) {
    // Without a session no request is sent and the account dialog opens instead. The second call,
    // with a session, reaches the server.
    gameLogin();
    holdSession();
    gameLogin();
    serve("loginAccount", R"(["local","anna","token"])", R"([0, "Falsches Passwort"])");
    EXPECT_EQ(takeNotes(), (Notes{"account dialog", "toast: Falsches Passwort"}));
    EXPECT_FALSE(login);

    gameLogin();
    // The third element lists further characters as uid, key and details. The details may be
    // empty, as for the first one.
    serve("loginAccount", R"(["local","anna","token"])", R"([1, 5, [[5, "k5", {}], [6, "k6", {"uname": "Bo"}]]])");
    EXPECT_EQ(login.value().characters.at(1).uidkey, "k6");

    platform.buyItem(6, BuyType::Gems);
    // The trade code is still requested on a desktop; the purchase is turned down only after the
    // server has answered.
    serve("getTradeCodeNew", R"(["local",1,2,40])", "[1, 812]");
    platform.doSubmitGameInfo();
    platform.showPlatform();
    EXPECT_EQ(takeNotes(), Notes{"toast: Nicht möglich in lokalen Typ Servern zu bezahlen."});
    EXPECT_EQ(takeCalls(), Notes{});
}

TEST_F(PlatformTest, APurchaseGoesFromTradeCodeToReload) {
    struct Case {
        // For Gems this picks a row of the price list. For Amount it is the price itself, at ten
        // gems a unit: 2500 becomes 25000 and 15 becomes 150.
        Int rowOrAmount;
        BuyType type;
        // params holds the type's number, the price and the gems, as sent with getTradeCodeNew
        // after the edition.
        std::string params, price, product, toast;
    };
    const std::string gemsToast = "toast: Edelsteine werden in 30 Sekunden an Dich verschickt.";
    const std::vector<Case> cases{
        {1, BuyType::MonthCard, "2,15,300", "15", R"("Monatskarte", 15, 300)",
         "toast: Fertig! Bitte schau Dir deine Mails später an!"},
        {2, BuyType::Gems, "1,100,2000", "100", R"("2000Edelst.", 100, 2000)", gemsToast},
        {2500, BuyType::Amount, "3,2500,25000", "2500", R"("25000Edelst.", 2500, 25000)", gemsToast},
        {15, BuyType::Amount, "3,15,150", "15", R"("150Edelst.", 15, 150)", gemsToast},
    };
    startOnAndroid();
    get<User>().ulv = 35;
    for (const Case& purchase : cases) {
        platform.buyItem(purchase.rowOrAmount, purchase.type);
        // Status and trade code come as strings here, and as numbers in the next test; both forms
        // must work.
        serve("getTradeCodeNew", R"(["degp",)" + purchase.params + "]", R"(["1", "812"])");
        EXPECT_EQ(takeCalls(),
                  (Notes{R"(MyPlatform.PlatformPay("812_3", )" + purchase.price + R"(, 35, callback, "3") (SIIIS)V)",
                         R"(TalkingData.doChargeRequest("812_3", )" + purchase.product + R"(, "degp") (SSIIS)V)"}));
        bridge.answer("MyPlatform.PlatformPay", "success|receipt");
        // Delivers the payment result; the 5 seconds until the reload count from here. At 4.9
        // there is only the toast, and 0.1 later the reload.
        wait(0);
        wait(4.9);
        EXPECT_EQ(takeNotes(), Notes{purchase.toast});
        wait(0.1);
        EXPECT_EQ(takeNotes(), Notes{"reload"});
        serve("getGiftInfoNew", "{}", R"([0, 0, null, "30"])");
    }
    EXPECT_EQ(get<User>().paygift, 1);
    // The string "30" from the last reply ends up as a number.
    EXPECT_EQ(get<User>().mooncard, 30);
}

TEST_F(PlatformTest, RepeatedRefusedAndUnpaidPurchasesLeadNowhere) {
    startOnAndroid();
    // Six taps, 2 seconds apart, send a single request: after one reply nothing is left in flight.
    for (int tap = 0; tap < 6; ++tap) {
        platform.buyItem(3, BuyType::Gems);
        clock.advance(2);
    }
    serve("getTradeCodeNew", R"(["degp",1,50,1000])", R"([0, "Später"])");
    EXPECT_EQ(takeNotes(), Notes{"toast: Später"});
    EXPECT_EQ(http.inFlight(), 0);
    EXPECT_EQ(takeCalls(), Notes{});

    // Once the refusal is in and a second has passed, a new purchase is accepted again.
    wait(1);
    platform.buyItem(3, BuyType::Gems);
    http.reply("[1, [1, 812]]");
    // Only the first field decides, so "success" in second place does not make this a payment.
    bridge.answer("MyPlatform.PlatformPay", "cancel|success");
    wait(0);
    // Twice the 5 seconds after which a successful payment would reload.
    wait(10);
    EXPECT_EQ(takeNotes(), Notes{});
    EXPECT_THROW(platform.buyItem(7, BuyType::Gems), std::out_of_range);
}

TEST_F(PlatformTest, APaymentConfirmedAfterLogoutReloadsNothing) {
    startOnAndroid();
    platform.pay({.id = "1_3"});
    // The game is left after the payment was started and before its result arrives.
    inGame = false;
    bridge.answer("MyPlatform.PlatformPay", "success");
    wait(0);
    wait(5);
    // Other notes are allowed, since the payment did succeed; what must not happen is a reload of
    // a player who is gone.
    EXPECT_THAT(takeNotes(), testing::Not(testing::Contains("reload")));
    EXPECT_EQ(http.inFlight(), 0);
}

TEST_F(PlatformTest, EachDeviceHasItsOwnCallForms) {
    bridge.clipboard = "desktop";
    // Each route returns a different text, so the note shows which one was taken.
    bridge.results = {{"AppUtils.getClipText", "android"}, {"MyPlatform.getClipText", "ios"}};
    for (const auto kind : {engine::DeviceKind::Desktop, engine::DeviceKind::Android, engine::DeviceKind::IPad}) {
        bridge.kind = kind;
        note(platform.getClipText());
        platform.openUrl("https://u");
        // Only the https address may reach the native side; the list below has no call for this
        // one on either mobile system.
        platform.openUrl("file:///etc/passwd");
        get<TalkingData>().setLevel(35);
    }
    EXPECT_EQ(takeNotes(), (Notes{"desktop", "android", "ios"}));
    EXPECT_EQ(takeCalls(), (Notes{"AppUtils.getClipText() ()S", R"(AppUtils.openUrl("https://u") (S)V)",
                                  "TalkingData.setLevel(35) (I)V", "MyPlatform.getClipText{}",
                                  R"(MyPlatformBase.openUrl{url: "https://u"})", "TalkingDataLog.setLevel{1: 35}"}));

    bridge.failing = {"TalkingDataLog.setLevel"};
    get<TalkingData>().setLevel(36);
    // This error ends after the method and "aaa", while the Android form also appends the
    // signature, as in the exit test.
    EXPECT_EQ(takeErrors(), Notes{"native call error:TalkingDataLog:setLevel:aaa"});
}

TEST_F(PlatformTest, ReportsThePlayerToTheStore) {
    startOnAndroid();
    // The level goes out with the submission, so it has to be set first.
    get<User>().ulv = 35;
    platform.doSubmitGameInfo();
    platform.showPlatform();
    EXPECT_EQ(takeCalls(), (Notes{R"(MyPlatform.PlatformSubmitUinfo("3") (S)V)", "TalkingData.setLevel(35) (I)V",
                                  R"(TalkingData.setGameServer("Eichwald") (S)V)",
                                  R"(MyPlatform.PlatformCenterShow("3", "42", "3.0.10") (SSS)V)"}));
}

TEST_F(PlatformTest, ANewAppVersionWaitsForTheNativeUpdaterOnlyWhereThereIsOne) {
    // Without a native updater, 0 goes straight on with booting, while 1 shows a dialog whose
    // answer exits and does not boot.
    platform.startNewVersionUpdate("https://app", 0, noting("boot"));
    platform.startNewVersionUpdate("https://app", 1, noting("boot"));
    answerYes();
    EXPECT_THAT(takeNotes(), testing::ElementsAre("boot", testing::StartsWith("Game Update: "), "exit"));

    startOnAndroid();
    platform.startNewVersionUpdate("https://app", 1, noting("boot"));
    // No answer for 10 seconds must not start the game: there is no timeout, and the boot goes on
    // when the updater calls back, even with an empty text.
    wait(10);
    EXPECT_EQ(takeCalls(), Notes{R"(AppUpdate.callUpdate("https://app", 1, callback) (SII)V)"});
    EXPECT_EQ(takeNotes(), Notes{});
    bridge.answer("AppUpdate.callUpdate", "");
    wait(0);
    EXPECT_EQ(takeNotes(), Notes{"boot"});
}

TEST_F(PlatformTest, ExitAsksFirstAndSurvivesAFailedNotification) {
    startOnAndroid();
    platform.doExitGame();
    EXPECT_EQ(takeNotes(), Notes{"Hinweis: Bist Du sicher, dass Du das Spiel beenden willst? (yes/no)"});
    // Set before the answer, because the farewell notification is sent on the way out. Its error
    // is logged, and the exit follows all the same.
    bridge.failing = {"PushNotification.showLocalNotification"};
    answerYes();
    EXPECT_EQ(takeErrors(), Notes{"native call error:PushNotification:showLocalNotification:aaa:()V"});
    EXPECT_EQ(takeNotes(), Notes{"exit"});
}

TEST_F(PlatformTest, AnAccountSwitchLeavesAndForgetsTheSession) {
    holdSession();
    platform.NewSwitchAccount();
    // Asking alone changes nothing; the session is dropped once the player agrees.
    EXPECT_TRUE(platform.getPlatform().hasSession());
    answerYes();
    EXPECT_EQ(takeNotes(), (Notes{"Ausloggen: Fertig, zurück zum Startmenü.", "leave game", "label: "}));
    EXPECT_FALSE(platform.getPlatform().hasSession());

    // In a game switchAccount() leaves it, outside one with a uid it leaves the character
    // creation, and with uid 0 it merely clears the label. NewSwitchAccount() then opens the
    // account dialog without asking.
    holdSession();
    platform.switchAccount();
    EXPECT_FALSE(platform.getPlatform().hasSession());
    inGame = false;
    platform.switchAccount();
    get<User>().uid = 0;
    platform.switchAccount();
    platform.NewSwitchAccount();
    EXPECT_EQ(takeNotes(),
              (Notes{"leave game", "label: ", "leave new character", "label: ", "label: ", "account dialog"}));
}

TEST_F(PlatformTest, ANativeCallbackFromBeforeARestartDoesNothing) {
    const engine::NativeCallback callback = [this](const std::string& text) { note(text); };
    // The layer is a temporary and is gone by the end of this statement. The answer below
    // therefore arrives without its owner, and the callback must not run.
    NativeLayer(context).callNativeFunc("Store", "ask", {callback}, "(I)V");
    bridge.answer("Store.ask", "late");
    wait(0);
    EXPECT_EQ(takeNotes(), Notes{});
}

}  // namespace
}  // namespace game
