#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "App.h"
#include "Model/User.h"
#include "UI/UiModule.h"
#include "engine/Clock.h"
#include "engine/DesktopSecretStore.h"
#include "engine/Storage.h"
#include "tests/support/RecordingAudio.h"
#include "tests/support/RecordingBridge.h"
#include "tests/support/ScriptedNetwork.h"
#include "tests/support/ScriptedServer.h"
#include "tests/support/TempFolder.h"

namespace engine {
void PrintTo(Color color, std::ostream* out);
void PrintTo(Vec2 point, std::ostream* out);
}  // namespace engine

namespace game {

class HeadlessClient;
using Texts = std::vector<std::string>;

/// The real client, worked by taps. A test fails by itself when an error was trapped or a file was missing.
/// Paths are those of `drive`: "list_mail/#2/btn_ok". Taps and answers take no time, but all replies that follow from
/// them are delivered before they return.
class ClientTest : public testing::Test {
public:
    ClientTest();
    ~ClientTest() override;

    /// Starts the client, again if it runs; the storage stays.
    void launch();
    /// From the start to the login screen, with any announcement closed.
    void reachLoginScreen();
    /// On from the login screen, through the account dialog if it is up, to the tap on the login button.
    void logIn(const std::string& account = "held", const std::string& password = "geheim");
    /// Waits until the game has been entered and closes the dialogs that open by themselves.
    void reachHub();

    void wait(double seconds);
    void settle();
    void tap(const std::string& path);
    void type(const std::string& path, const std::string& text);
    /// As `drive` names them: "Left Shift+Home Ctrl+C".
    void keys(const std::string& names);
    void back();
    void foreground();
    /// Answers a held request.
    void answer(const std::string& command, const std::string& payload, std::size_t skipped = 0);
    /// For a page that no tap of the test's feature leads to.
    void open(const std::string& dialog);
    void switchTo(const std::string& key);

    /// Also a hidden one; throws when it is missing.
    Node& widget(const std::string& path);
    bool shown(const std::string& path);
    /// Its own text or, when it has none, the visible texts below it joined.
    std::string text(const std::string& path);
    /// The visible texts at and below it, one by one.
    Texts texts(const std::string& path);
    std::string image(const std::string& path) { return widget(path).imagePath(); }
    Color color(const std::string& path) { return widget(path).color(); }
    /// The number of its visible children.
    int rows(const std::string& path);

    /// The toasts on screen, oldest first; asking clears them.
    Texts toasts();
    /// "title: message", or "" without an alert.
    std::string alert();
    Texts dialogs();
    bool isOpen(const std::string& dialog);
    std::string screen();
    /// The errors trapped since the last call, which then no longer fail the test.
    Texts takeErrors();
    void allowMissingFiles() { missingFilesAllowed_ = true; }

    HeadlessClient& client() { return *client_; }
    App& app();
    template <class T>
    T& get() {
        return app().get<T>();
    }
    User& user() { return get<User>(); }

    static constexpr double kStartTime = 1'800'000'000;
    engine::VirtualClock clock{kStartTime};
    ScriptedServer server;
    ScriptedNetwork network;
    RecordingAudio audio;
    RecordingBridge bridge;
    engine::Storage storage{""};
    engine::DesktopSecretStore noSecretStore;
    TempFolder dataFolder;
    Settings settings;
    engine::Size windowPixels{640, 960};

protected:
    void TearDown() override;
    /// Ends the client before the things that a derived fixture hands it.
    void shutDown();

    /// What `launch` hands to the client, unless the test wants real transports.
    engine::Http* http = &server;
    engine::Network* tcp = &network;
    engine::SecretStore* secrets = &noSecretStore;
    std::function<void()> beforeFrame;

private:
    std::unique_ptr<HeadlessClient> client_;
    std::size_t errorsTaken_ = 0;
    bool missingFilesAllowed_ = false;
};

}  // namespace game
