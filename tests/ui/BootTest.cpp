/*
 * Tests the way from launch to the login screen and the notices for failures along it. The first
 * group downloads real packages over HTTP from a loopback server that runs on its own thread, so
 * its shared data is guarded by a mutex and frames wait for the transfers. The other groups use
 * the scripted server and cover the configuration, the store's updater, clearing of downloads,
 * error envelopes and error reports.
 */
#include <httplib.h>

#include <filesystem>
#include <mutex>
#include <thread>

#include "Net/Config.h"
#include "Platform/Platform.h"
#include "UI/AutoUpdate.h"
#include "engine/CurlHttp.h"
#include "tests/support/GameTest.h"
#include "tests/support/ZipPackage.h"
#include "tools/drive/HeadlessClient.h"

namespace game {
namespace {

using httplib::Request;
using httplib::Response;

/// What a client of some version is offered.
struct Update {
    std::string version;
    std::string package;
    // Computed from the package unless given, which works because package is declared, and so
    // initialised, before it. A test passes another digest to simulate a package that does not
    // match.
    std::string digest = sha256Of(package);
    bool breaksOff = false;
};

/// A row of the server list by which a test can tell that the package is in use.
ZipEntry markedLayout(const std::string& mark) {
    // The label lbl_mark is missing from the shipped layout, so its text proves which package the
    // row came from.
    return {"res/ui/login-serverlist_item.json", fmt::format(R"({{"panel": "img_row", "size": [500, 50], "children": [
                {{"label": "server_name"}}, {{"label": "lbl_mark", "text": "{}"}}]}})",
                                                             mark)};
}

/// The store edition of the client, and a configuration endpoint with its downloads on loopback.
class UpdateOverHttp : public ClientTest {
protected:
    static constexpr double kPatienceSeconds = 20;

    UpdateOverHttp() {
        endpoint_.Post("/k73/serverconfig.php", [this](const Request& request, Response& response) {
            // Handlers run on the server's threads while the test publishes and reads, hence the
            // lock. It must be held here, since configurationFor reads the shared data without
            // taking it.
            const std::scoped_lock lock(mutex_);
            asked_.push_back(request.get_param_value("func"));
            response.body = configurationFor(request.get_param_value("ver"));
        });
        endpoint_.Get("/version", [this](const Request& request, Response& response) {
            response.body = updateFrom(request).version;
        });
        endpoint_.Get("/package",
                      [this](const Request& request, Response& response) { deliver(updateFrom(request), response); });
        // Closes each connection after one response, so that no idle connection delays the
        // shutdown.
        endpoint_.set_keep_alive_max_count(1);
        // The port is chosen by the system and has to be known before the client starts, so
        // binding comes before the thread.
        settings.releaseHost = "http://127.0.0.1:" + std::to_string(endpoint_.bind_to_any_port("127.0.0.1"));
        serving_ = std::thread([this] { endpoint_.listen_after_bind(); });
        while (!endpoint_.is_running()) std::this_thread::yield();

        http = &curl_;
        // The simulated clock would outrun real transfers, so each frame first waits for them, for
        // at most the patience given.
        beforeFrame = [this] { curl_.awaitNewRequests(kPatienceSeconds); };
        // A desktop client deletes its downloads at the login screen, which would undo what these
        // tests look for.
        bridge.becomeAndroid();
    }
    ~UpdateOverHttp() override {
        // Stopping makes the listening thread return; joining before stopping would block forever.
        // Both must happen before the members that the handlers use are destroyed.
        endpoint_.stop();
        serving_.join();
    }

    /// The updates are keyed by the version that they start from.
    void publish(const std::string& current, std::map<std::string, Update> updates = {}) {
        const std::scoped_lock lock(mutex_);
        current_ = current;
        updates_ = std::move(updates);
        // Counts of asked functions start anew with each published state.
        asked_.clear();
    }
    Texts asked() {
        const std::scoped_lock lock(mutex_);
        return asked_;
    }
    void boot() {
        launch();
        wait(1.5);
    }
    void confirmAlert() {
        tap("btn_close");
        wait(1.5);
    }
    void expectLoginScreen(const std::string& version, const std::string& mark) {
        EXPECT_EQ(text("lbl_ver"), "Ver. " + version);
        const Node* marked = widget("server_list").find("lbl_mark");
        EXPECT_EQ(marked ? marked->text() : "shipped", mark);
    }

private:
    // Expects the caller to hold the mutex, which is not recursive. A version without an update
    // gets an empty digest, and the version goes into both download addresses so that later
    // requests can be matched to it.
    std::string configurationFor(const std::string& version) const {
        const auto update = updates_.find(version);
        return fmt::format(R"({{"currentVersion":"{0}","updateVersion":"{1}/version?from={2}",
            "updateZip":"{1}/package?from={2}","updateSha256":"{3}","allsid":"1","serverlist":[{{"index":1}}]}})",
                           current_, settings.releaseHost, version,
                           update == updates_.end() ? "" : update->second.digest);
    }
    Update updateFrom(const Request& request) {
        // Takes the lock itself and returns a copy, so a slow download does not hold up the test
        // or see a later publish.
        const std::scoped_lock lock(mutex_);
        return updates_.at(request.get_param_value("from"));
    }
    static void deliver(const Update& update, Response& response) {
        // The full size is announced either way. For a package of 1000 bytes that breaks off, 500
        // are written at offset 0; the next call comes with offset 500, returns false and ends the
        // connection early. A whole package is finished after the first call. The captures are
        // copies because the provider runs after the handler has returned.
        const std::size_t sent = update.package.size() / (update.breaksOff ? 2 : 1);
        response.set_content_provider(update.package.size(), "application/zip",
                                      [update, sent](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                          return offset == 0 && sink.write(update.package.data(), sent);
                                      });
    }

    engine::CurlHttp curl_;
    httplib::Server endpoint_;
    std::thread serving_;
    std::mutex mutex_;
    std::string current_;
    std::map<std::string, Update> updates_;
    Texts asked_;
};

TEST_F(UpdateOverHttp, TwoPackagesInARowAreUsedAfterTheRestart) {
    // The client starts at 3.0.10 and has to pass through 3.0.11, yet the player is asked only
    // once, for the final version.
    publish("3.0.12", {{"3.0.10", {"3.0.11", zipOf({markedLayout("first")})}},
                       {"3.0.11", {"3.0.12", zipOf({markedLayout("second")})}}});
    boot();
    EXPECT_EQ(alert(), "Update-Warnung: Neue Version 3.0.12 ist verfügbar, antippen zum Updaten.");
    confirmAlert();
    EXPECT_EQ(alert(), "Update-Warnung: Update durchgeführt, bitte das Spiel betreten.");

    confirmAlert();
    expectLoginScreen("3.0.12", "second");
    // A further launch shows that version and layout were stored, not just held in memory.
    boot();
    expectLoginScreen("3.0.12", "second");
}

TEST_F(UpdateOverHttp, ABadPackageLeavesTheClientWorking) {
    const std::string good = zipOf({markedLayout("new")});
    const std::string hostile = zipOf({markedLayout("hostile"), {"../escaped.txt", "x"}});
    // The cases are a digest of another package, a matching digest with an entry that leads out of
    // the folder, and a transfer that stops halfway. The first two are reported to the server, the
    // last is not.
    const std::vector<std::pair<Update, std::string>> cases{
        {{"3.0.11", zipOf({markedLayout("tampered")}), sha256Of(good)},
         "⊙︿⊙Error 3. Bitte versuche es erneut mit einem besseren Netzwerk!"},
        {{"3.0.11", hostile}, "⊙︿⊙Error 4. Bitte versuche es erneut mit einem besseren Netzwerk!"},
        {{.version = "3.0.11", .package = good, .breaksOff = true},
         "⊙﹏⊙ Netzwerkfehler. Bitte versuche es erneut sobald das Netzwerk stabil ist. (1)"}};
    for (const auto& [update, message] : cases) {
        SCOPED_TRACE(message);
        publish("3.0.11", {{"3.0.10", update}});
        boot();
        confirmAlert();
        EXPECT_EQ(alert(), "Update-Error: " + message);
        EXPECT_EQ(std::ranges::count(asked(), "errorLog"), update.breaksOff ? 0 : 1);
        EXPECT_EQ(shown("login_button"), !update.breaksOff);
        tap("btn_close");
        EXPECT_TRUE(client().ended());

        // Offers no newer version, so this launch shows what the failed update left behind: the
        // shipped layout and the old version number.
        publish("3.0.10");
        boot();
        expectLoginScreen("3.0.10", "shipped");
    }
    EXPECT_FALSE(std::filesystem::exists(settings.dataPath("escaped.txt")));
}

using BootTest = GameTest;

TEST_F(BootTest, TheConfigurationIsAskedForUntilItCanBeRead) {
    server.fail("serverlist");
    reachLoginScreen();
    for (const char* next :
         {"<html>", "{}", R"({"currentVersion":"3.0.10","payurl":"https://pay.test","noOpenCDK":1})"}) {
        // Each pass checks the alert caused by the previous answer and only then sets the next
        // one. An empty object is valid JSON but still counts as a failure; the last answer is
        // accepted after the loop.
        EXPECT_EQ(alert(),
                  "Verbindung fehlgeschlagen: Abrufen der Serverliste fehlgeschlagen. Bitte starte das Spiel erneut in "
                  "einem besseren Netzwerk.");
        server.onRaw("serverlist", next);
        tap("btn_close");
    }
    EXPECT_TRUE(shown("login_button"));
    EXPECT_TRUE(get<AutoUpdate>().serverInfo.noOpenCDK);
    EXPECT_EQ(get<Platform>().getPlatform().payurl, "https://pay.test");
}

TEST_F(BootTest, TheUpdateIsStillOfferedAfterTheBackKey) {
    server.onRaw("serverlist", R"({"currentVersion":"3.0.11"})");
    reachLoginScreen();
    // The question about leaving takes the place of the update alert, so cancelling it must bring
    // the offer back.
    back();
    EXPECT_EQ(alert(), "Hinweis: Bist Du sicher, dass Du das Spiel beenden willst?");
    tap("btn_cancel");
    EXPECT_EQ(alert(), "Update-Warnung: Neue Version 3.0.11 ist verfügbar, antippen zum Updaten.");
}

TEST_F(BootTest, ANewAppVersionWaitsForTheStoresUpdater) {
    bridge.becomeAndroid();
    // The package version equals the running one, so only newVersion can hold up the login here.
    server.onRaw("serverlist", R"({"currentVersion":"3.0.10","newVersion":{"url":"https://store.test","force":1}})");
    reachLoginScreen();
    EXPECT_EQ(text("lbl_msg"), "Frage Netzwerkinformationen ab...");
    bridge.answer("AppUpdate.callUpdate", "");
    settle();
    EXPECT_TRUE(shown("login_button"));
}

TEST_F(BootTest, ADesktopDropsDownloadedFilesAtTheLoginScreen) {
    storage.set("installedVersion", Config::gameVersion);
    dataFolder.write("download/res/old.txt", "old");
    launch();
    // Checked on both sides of the login screen, because the file has to survive the launch
    // itself.
    EXPECT_TRUE(std::filesystem::exists(settings.dataPath("download/res/old.txt")));
    reachLoginScreen();
    EXPECT_FALSE(std::filesystem::exists(settings.dataPath("download/res/old.txt")));
}

class FailureNoticeTest : public GameTest {
protected:
    void sendAnsweredBy(const std::string& body) {
        server.onRaw("probe", body);
        get<UiModule>().sendCommand("probe", {});
        settle();
    }
    void raise(const std::string& message) {
        // Throws from a scheduled callback, so the error reaches the client's own handling instead
        // of the test. The recorded error is then taken away because it is expected.
        get<UiModule>().after(0, [message] { throw std::runtime_error(message); });
        settle();
        takeErrors();
    }
};

TEST_F(FailureNoticeTest, EachEnvelopeHasItsAlert) {
    reachLoginScreen();
    sendAnsweredBy(R"([0,"kaputt"])");
    EXPECT_EQ(alert(), "Server Fehler : Server Fehler: kaputt");

    sendAnsweredBy(R"([3,"Neue Version","https://store.test"])");
    EXPECT_EQ(alert(), "Game Update: Neue Version");
    // On Android the address goes through the bridge, where the call can be read.
    bridge.becomeAndroid();
    tap("btn_yes");
    EXPECT_EQ(bridge.calls, Texts{R"(AppUtils.openUrl("https://store.test") (Ljava/lang/String;)V)"});

    sendAnsweredBy(R"([2,"Zu alt"])");
    EXPECT_EQ(alert(), "Game Update: Zu alt");
    // The notice with code 3 let the game go on; the one with code 2 ends it, but only when it is
    // closed.
    EXPECT_FALSE(client().ended());
    tap("btn_close");
    EXPECT_TRUE(client().ended());
}

TEST_F(FailureNoticeTest, ASlowCommandShowsTheLoadingAlertUntilItEnds) {
    reachLoginScreen();
    server.hold("probe");
    get<UiModule>().sendCommand("probe", {});
    // The alert is held back for about two seconds: none at 1.9, one at 2.1. The failure must then
    // replace it, not leave it on top.
    wait(1.9);
    EXPECT_EQ(alert(), "");
    wait(0.2);
    EXPECT_NE(alert(), "");
    server.answerWith("probe", {});
    settle();
    EXPECT_EQ(alert(),
              "Netzwerkfehler: Netzwerkfehler, bitte starte das Spiel in einer Umgebung mit einer besseren "
              "Netzverbindung erneut");
}

TEST_F(FailureNoticeTest, WithoutAServerAnErrorOnlyShowsTheCrashScreen) {
    // Stops short of the login screen, when there is no server yet to take a report.
    launch();
    raise("zu früh");
    EXPECT_TRUE(text("lbl_error").starts_with("3.0.10 zu früh\n"));
    EXPECT_EQ(server.sent("logreport"), Texts{});
    tap("btn_restart");
    EXPECT_TRUE(client().ended());
}

TEST_F(FailureNoticeTest, AnErrorIsReportedOnceAndTheServerMayEndTheApp) {
    reachLoginScreen();
    get<Config>().isTest = false;
    // A report that fails must not raise an alert or another report.
    server.fail("logreport");
    for (int repeat = 0; repeat < 2; ++repeat) raise("eins");
    ASSERT_EQ(server.sent("logreport").size(), 1);
    EXPECT_TRUE(server.sent("logreport").front().starts_with(R"(["3.0.10 eins\n)"));
    EXPECT_EQ(alert(), "");
    EXPECT_FALSE(shown("lbl_error"));

    for (const int verdict : {2, 3}) {
        server.on("logreport", fmt::format(R"([{},"Bitte melden"])", verdict));
        // The message differs per verdict, since a text that was already reported would not be
        // sent again. Both verdicts show the server's text, and only 3 ends the app.
        raise(std::to_string(verdict));
        EXPECT_EQ(alert(), "Fehlermeldung: Bitte melden");
        tap("btn_close");
        EXPECT_EQ(client().ended(), verdict == 3);
    }
}

}  // namespace
}  // namespace game
