/*
 * Takes the game from its logo to the login by fetching the server information and closing the gap
 * between local and wanted resources. Each step starts the next from a callback: fetched
 * information is adopted, an offered newVersion goes to the platform, and then the version test
 * decides between login and download. A download that still falls short of the wanted version
 * fetches the information again and goes round once more. The serverInfo member carries the state
 * between these steps, so adopt has to run before a version is tested.
 */
#include "UI/AutoUpdate.h"

#include "Net/Config.h"
#include "Net/ConfigEndpoint.h"
#include "Net/ResourceUpdater.h"
#include "Platform/Platform.h"
#include "UI/AlertManager.h"
#include "UI/GameArea.h"
#include "UI/Lifecycle.h"
#include "UI/Login/LoginUI.h"
#include "base/DataFolder.h"

namespace game {

void AutoUpdate::create() {
    load("res/ui/autoupdate.json");
}

void AutoUpdate::doGetServerInfo() {
    showStatus("Frage Netzwerkinformationen ab...");
    const auto onInfo = [this](const ServerInfo& info) {
        adopt(info);
        if (!info.newVersion) return checkUpdate();
        get<Platform>().startNewVersionUpdate(info.newVersion->url, info.newVersion->force, [this] {
            // The guard drops an answer that arrives once the page is no longer created, because
            // checkUpdate could then start an update with no widgets to show it.
            if (created()) checkUpdate();
        });
    };
    get<ConfigEndpoint>().fetchServerInfo(onInfo, [this] { offerRetry(); });
}

void AutoUpdate::adopt(const ServerInfo& info) {
    serverInfo = info;
    get<Platform>().getPlatform().payurl = info.payurl;
}

// Retrying starts over at doGetServerInfo, even when the fetch that failed was the second one,
// made after a download.
void AutoUpdate::offerRetry() {
    get<AlertManager>().insist(
        "Verbindung fehlgeschlagen",
        "Abrufen der Serverliste fehlgeschlagen. Bitte starte das Spiel erneut in einem besseren Netzwerk.",
        [this] { doGetServerInfo(); });
}

void AutoUpdate::checkUpdate() {
    // An update that cannot be installed would only end the game.
    if (isUpToDate() || !get<DataFolder>().writable()) return doEnterLogin();
    get<AlertManager>().insist(
        "Update-Warnung",
        fmt::format("Neue Version {} ist verfügbar, antippen zum Updaten.", serverInfo.currentVersion),
        [this] { doUpdate(); });
}

void AutoUpdate::doUpdate() {
    showStatus("Beim Updaten...");
    ui.bar("bar_process").setPercent(0).setVisible(true);
    const auto showProgress = [this](Int percent) {
        showStatus(fmt::format("Download, {}% fertiggestellt", percent));
        ui.bar("bar_process").setPercent(static_cast<double>(percent));
    };
    get<ResourceUpdater>().start(serverInfo,
                                 {.onProgress = showProgress,
                                  .onSuccess = [this] { onUpdated(); },
                                  .onNoNewVersion = [this] { doEnterLogin(); },
                                  .onFailure = [this](const UpdateFailure& failure) { onUpdateFailed(failure); }});
}

void AutoUpdate::onUpdated() {
    showStatus("Download erfolgreich, starte neues Spiel");
    if (isUpToDate()) {
        return get<AlertManager>().insist("Update-Warnung", "Update durchgeführt, bitte das Spiel betreten.",
                                          [this] { get<Lifecycle>().restart(); });
    }
    // The fresh information is adopted first, so that the next round works towards the version the
    // server names now. It calls doUpdate directly, so the player is not asked a second time.
    const auto updateFurther = [this](const ServerInfo& info) {
        adopt(info);
        doUpdate();
    };
    get<ConfigEndpoint>().fetchServerInfoAgain(updateFurther, [this] { offerRetry(); });
}

void AutoUpdate::onUpdateFailed(const UpdateFailure& failure) {
    const auto giveUp = [this](const std::string& text) {
        get<AlertManager>().insist("Update-Error", text, [this] { get<Lifecycle>().doExitApplication(); });
    };
    if (failure.kind == UpdateFailure::Kind::Network) {
        return giveUp(fmt::format("⊙﹏⊙ Netzwerkfehler. Bitte versuche es erneut sobald das Netzwerk stabil ist. ({})",
                                  failure.code()));
    }
    giveUp(fmt::format("⊙︿⊙Error {}. Bitte versuche es erneut mit einem besseren Netzwerk!", failure.code()));
    get<ConfigEndpoint>().sendErrorLog(failure.log);
    doEnterLogin();
}

void AutoUpdate::doEnterLogin() {
    // serverInfo is still read below, so it has to outlive release().
    release();
    LoginUI& login = get<LoginUI>();
    get<GameArea>().show(login.ensureCreated(), layer::kLogin);
    login.doEnterLogin(serverInfo);
}

void AutoUpdate::showStatus(const std::string& text) const {
    ui.label("lbl_msg").setText(text);
}

// Versions are compared for equality, not for order: a local 1.3 against a server's 1.2 also
// counts as out of date.
bool AutoUpdate::isUpToDate() const {
    return get<Config>().getCurVersion() == serverInfo.currentVersion;
}

}  // namespace game
