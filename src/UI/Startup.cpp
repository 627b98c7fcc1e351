/*
 * Leads from program start to the update screen: it prepares the data folder and the stored
 * account, shows a logo and then opens the screen that asks for the server info.
 */
#include "UI/Startup.h"

#include "Net/Config.h"
#include "Net/DownloadFolder.h"
#include "Platform/Platform.h"
#include "Platform/StoredAccount.h"
#include "UI/AutoUpdate.h"
#include "UI/GameArea.h"
#include "base/DataFolder.h"
#include "engine/scene/Director.h"

namespace game {
namespace {

constexpr double kLogoStay = 0.8;
constexpr double kLogoFade = 0.2;

}  // namespace

void Startup::run() {
    get<DataFolder>().check();
    // Tested after check(); only a writable folder lets downloaded files take precedence over the
    // app's own.
    if (get<DataFolder>().writable()) {
        get<DownloadFolder>().putFirst();
        get<DownloadFolder>().matchInstalledVersion();
    } else {
        // The files of earlier updates stay unused, so the resource version is the app's.
        get<Config>().setDownloadedVersion(Config::gameVersion);
    }
    get<StoredAccount>().moveKeyToSecretStore();
    get<GameArea>().addSideBackground();
    // Put off until run() has returned. If the platform reports a failed start, the logo and the
    // update don't follow.
    after(0, [this] {
        if (get<Platform>().start()) showIconThenStartAutoUpdate();
    });
}

void Startup::showIconThenStartAutoUpdate() {
    Node& logo = director().scene().add<Image>("res/ui/images/img_02.png");
    logo.setPosition(director().windowSize().centre());
    // The steps run in order: 0.8 of standing and 0.2 of fading make 1.0 before the update starts.
    // The logo removes itself last, as it carries the sequence.
    logo.run(action::sequence({action::delay(kLogoStay), action::fadeOut(kLogoFade),
                               action::call([this] { doStartAutoUpdate(); }), action::removeSelf()}));
}

void Startup::doStartAutoUpdate() {
    AutoUpdate& screen = get<AutoUpdate>();
    get<GameArea>().show(screen.ensureCreated(), layer::kUpdate);
    screen.doGetServerInfo();
}

}  // namespace game
