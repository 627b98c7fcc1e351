/*
 * Picks the store adapter by the platform name that the native layer reports, and passes login,
 * payment and account work on to it. `start` has to run first: it puts the name into `Config`,
 * where `findAdapter` reads it anew on each call. Native calls branch into Android, iOS and the
 * rest, which gets a substitute or nothing. Alerts, the account label and leaving the game go
 * through `PlatformHost`.
 */
#include "Platform/Platform.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "Model/User.h"
#include "Net/Config.h"
#include "Platform/PlatformDegp.h"
#include "Platform/PlatformHost.h"
#include "Platform/PlatformLocal.h"
#include "Platform/Purchases.h"
#include "Platform/TalkingData.h"
#include "base/ErrorTrap.h"
#include "base/Log.h"
#include "base/NativeLayer.h"
#include "base/Scheduler.h"
#include "engine/Url.h"

namespace game {

bool Platform::start() {
    Config& config = get<Config>();
    config.platformType = askPlatformType();
    if (get<engine::NativeBridge>().device() != engine::DeviceKind::Desktop) config.isTest = false;

    PlatformAdapter* adapter = findAdapter();
    if (!adapter) {
        get<PlatformHost>().inform("Hinweis", fmt::format("Die Plattform „{}“ wird nicht unterstützt.", platformType()),
                                   [this] { get<PlatformHost>().exitApplication(); });
        return false;
    }
    adapter->initSDK();
    config.channel = adapter->getChannel();
    return true;
}

const std::string& Platform::platformType() const {
    return get<Config>().platformType;
}

PlatformAdapter& Platform::getPlatform() const {
    if (PlatformAdapter* adapter = findAdapter()) return *adapter;
    throw std::runtime_error("no store adapter for the platform " + platformType());
}

void Platform::doLogin() {
    // The adapter is looked up when the task runs, so a platform without one throws there and not
    // in the caller.
    get<Scheduler>().performWithDelayGlobal([this] { getPlatform().doLogin(); }, 0);
}

void Platform::doLogout() {
    get<Scheduler>().performWithDelayGlobal([this] { getPlatform().doLogout(); }, 0);
}

void Platform::onLoginSuccess(std::optional<std::string> accountName) {
    // The task owns the name, since the argument is gone by the time it runs.
    const auto welcome = [this, accountName = std::move(accountName)] {
        if (accountName) get<PlatformHost>().setAccountLabel(*accountName);
        get<PlatformHost>().toast("Willkommen zur Ruvel!");
    };
    get<Scheduler>().performWithDelayGlobal(welcome, 0);
}

void Platform::doSubmitGameInfo() {
    const User& user = get<User>();
    getPlatform().doSubmitUserInfo();
    get<TalkingData>().setLevel(user.ulv);
    // Without a server only the level goes to analytics.
    if (user.server) get<TalkingData>().setGameServer(user.server->name);
}

const PriceTable& Platform::priceTable() const {
    if (platformType() == platform_deios) return BuiltInTables::cfg_ug_price_deios;
    return platformType() == platform_degp ? BuiltInTables::cfg_ug_price_degp : BuiltInTables::cfg_ug_price;
}

void Platform::buyItem(Int rowOrAmount, BuyType type) {
    get<Purchases>().buyItem(rowOrAmount, type);
}

std::string Platform::getClipText() {
    NativeLayer& native = get<NativeLayer>();
    if (native.isAndroid()) return native.callNativeFunc("AppUtils", "getClipText", {}, "()S");
    if (native.isIos()) return native.callNativeFunc("MyPlatform", "getClipText");
    return get<engine::NativeBridge>().clipboardText();
}

void Platform::openUrl(const std::string& url) {
    NativeLayer& native = get<NativeLayer>();
    // The scheme is tested before the platform, so no other kind of URL gets from here to native
    // code.
    if (!engine::isWebUrl(url)) {
        cclog("refused to open a URL that is neither http nor https");
    } else if (native.isAndroid()) {
        native.callNativeFunc("AppUtils", "openUrl", {url}, "(S)V");
    } else if (native.isIos()) {
        native.callNativeFunc("MyPlatformBase", "openUrl", {{"url", url}});
    }
}

void Platform::startNewVersionUpdate(const std::string& url, Int force, std::function<void()> goOn) {
    // On Android a URL that is neither http nor https takes the branches below, as on a platform
    // without an updater: with force 1 the alert ends the app, with force 0 the boot goes on at
    // once.
    if (NativeLayer& native = get<NativeLayer>(); native.isAndroid() && engine::isWebUrl(url)) {
        const engine::NativeCallback onReply = [goOn = std::move(goOn)](const std::string&) { goOn(); };
        // The signature covers the URL, the force number and the callback, in this order.
        native.callNativeFunc("AppUpdate", "callUpdate", {url, static_cast<double>(force), onReply}, "(SII)V");
    } else if (force > 0) {
        get<PlatformHost>().inform("Game Update", "Bitte installiere die neue Version, um weiterzuspielen.",
                                   [this] { get<PlatformHost>().exitApplication(); });
    } else {
        goOn();
    }
}

void Platform::doExitGame() {
    get<PlatformHost>().confirm("Hinweis", "Bist Du sicher, dass Du das Spiel beenden willst?", [this] {
        if (NativeLayer& native = get<NativeLayer>(); native.isAndroid()) {
            // A failed notification must not keep the player from leaving.
            get<ErrorTrap>().run(
                [&] { native.callNativeFunc("PushNotification", "showLocalNotification", {}, "()V"); });
        }
        // Stands outside the trap and the Android branch, so the app ends whatever became of the
        // notification.
        get<PlatformHost>().exitApplication();
    });
}

void Platform::switchAccount() {
    PlatformHost& host = get<PlatformHost>();
    // Leaves the stage the player is in before the session is dropped: the running game or, with
    // `uid` set and `ujob` still 0, the new character. In any other state only the account is
    // forgotten.
    if (host.isInGame()) {
        host.leaveGame();
    } else if (get<User>().uid != 0 && get<User>().ujob == 0) {
        host.leaveNewCharacter();
    }
    forgetAccount();
}

void Platform::NewSwitchAccount() {
    // Outside the game there is nothing to leave, so the adapter's login starts at once. Inside,
    // leaving and forgetting the session wait for the notice's callback.
    if (!get<PlatformHost>().isInGame()) return getPlatform().doLogin();
    get<PlatformHost>().inform("Ausloggen", "Fertig, zurück zum Startmenü.", [this] {
        get<PlatformHost>().leaveGame();
        forgetAccount();
    });
}

std::string Platform::askPlatformType() {
    NativeLayer& native = get<NativeLayer>();
    if (native.isAndroid()) return native.callNativeFunc("AppActivity", "getAnrdoidPlatform", {}, "()S");
    if (native.isIos()) return native.callNativeFunc("MyPlatform", "getPlatformName");
    return platform_local;
}

PlatformAdapter* Platform::findAdapter() const {
    std::string name = platformType();
    // Names match in any letter case, so "DEGP" finds `PlatformDegp`. The `unsigned char` matters,
    // as `tolower` is undefined for negative values other than EOF.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (name == platform_degp) return &get<PlatformDegp>();
    if (name == platform_local) return &get<PlatformLocal>();
    return nullptr;
}

void Platform::forgetAccount() {
    getPlatform().forgetSession();
    get<PlatformHost>().setAccountLabel("");
}

}  // namespace game
