/*
 * Puts failures in front of the player: the command channel's events become alerts, and trapped
 * errors become reports to the server, with a crash screen where wanted. The server's answer to a
 * report can in turn bring up a message and close the app.
 */
#include "UI/FailureNotices.h"

#include "Model/User.h"
#include "Net/Config.h"
#include "Platform/Platform.h"
#include "UI/AlertManager.h"
#include "UI/GameArea.h"
#include "UI/Lifecycle.h"
#include "engine/scene/Director.h"

namespace game {
namespace {

// The server's verdicts on an error report.
constexpr Int kShowMessage = 2;
constexpr Int kShowMessageAndExit = 3;

}  // namespace

void ChannelAlerts::showLoading() {
    get<AlertManager>().loading();
}

void ChannelAlerts::closeLoading() {
    get<AlertManager>().closeLoading();
}

void ChannelAlerts::onNetworkFailure() {
    inform("Netzwerkfehler",
           "Netzwerkfehler, bitte starte das Spiel in einer Umgebung mit einer besseren Netzverbindung erneut");
}

void ChannelAlerts::onServerError(const std::string& text) {
    inform("Server Fehler ", "Server Fehler: " + text);
}

void ChannelAlerts::onForcedUpdate(const std::string& text) {
    // The exit hangs on the alert's confirmation, so the player can read the text first.
    inform("Game Update", text, [this] { get<Lifecycle>().doExitApplication(); });
}

void ChannelAlerts::onOptionalUpdate(const std::string& text, const std::string& url) {
    // The address is copied into the callback, which runs after this call has returned.
    confirm("Game Update", text, [this, url] { get<Platform>().openUrl(url); });
}

void ErrorReporter::onError(const std::string& text, std::optional<bool> showCrash) {
    const std::string report = get<Config>().getCurVersion() + " " + text;
    // Without a chosen server there is nowhere to send the report, but the crash screen below can
    // still appear.
    if (user().server) send(report);
    // An explicit true or false wins; only a missing value falls back to isTest.
    if (showCrash.value_or(get<Config>().isTest)) showCrashScreen(report);
}

void ErrorReporter::send(const std::string& report) {
    const auto onVerdict = [this](const Payload& reply) {
        const Int verdict = reply.at(1).whole();
        // Any other verdict, like a plain acknowledgement, ends without a message.
        if (verdict != kShowMessage && verdict != kShowMessageAndExit) return;
        inform("Fehlermeldung", reply.at(2).text(), [this, verdict] {
            if (verdict == kShowMessageAndExit) get<Lifecycle>().doExitApplication();
        });
    };
    // The empty handler keeps a failed report from raising a notice of its own.
    sendCommand("logreport", onVerdict, {report}, {.onError = [](RequestError, const std::string&) {}});
}

void ErrorReporter::showCrashScreen(const std::string& report) {
    // A second error replaces the first crash screen instead of covering it; show() tags the
    // screen with this layer.
    director().scene().removeChildByTag(layer::kCrash);
    const View screen = addLayout(director().scene(), "res/ui/game-crash.json");
    get<GameArea>().show(screen.nativeUI(), layer::kCrash);
    screen.label("lbl_error").setText(report);
    onTap(screen["btn_restart"], [this] { get<Lifecycle>().doExitApplication(); });
}

}  // namespace game
