#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Model/BuiltInTables.h"
#include "Platform/PlatformAdapter.h"
#include "base/Module.h"

namespace game {

/// The numbers are those of "getTradeCodeNew".
enum class BuyType { Gems = 1, MonthCard = 2, Amount = 3 };
/// The row of the price table that holds the month card.
inline constexpr Int kMonthCardRow = 1;

/// The one place where the screens meet the distribution store and the app's native layer.
class Platform : public Module {
public:
    static constexpr const char* platform_degp = "degp";
    static constexpr const char* platform_deios = "deios";
    static constexpr const char* platform_local = "local";

    using Module::Module;

    /// At start-up: asks the native layer for the platform, turns the test flag off on a phone or tablet, and loads
    /// and initialises the adapter. False when there is none: an alert then says so and ends the app.
    [[nodiscard]] bool start();

    const std::string& platformType() const;
    /// The store adapter; throws when the platform has none.
    PlatformAdapter& getPlatform() const;

    // Both begin on the next frame.
    void doLogin();
    void doLogout();
    /// On the next frame: shows the account name, if given, and welcomes the player.
    void onLoginSuccess(std::optional<std::string> accountName);
    /// Reports the player's level and server to the store and to analytics.
    void doSubmitGameInfo();

    /// The prices of this edition.
    const PriceTable& priceTable() const;
    /// Begins a purchase of a price row (from 1) or of an amount. Ignored within 2 s of the previous call.
    void buyItem(Int rowOrAmount, BuyType type);
    void pay(const Order& order) { getPlatform().pay(order); }

    std::string getChannel() const { return getPlatform().getChannel(); }
    bool needGameLogin() const { return getPlatform().isNeedGameLogin(); }
    bool needShowPlatform() const { return getPlatform().isNeedShowPlatform(); }
    void showPlatform() { getPlatform().showPlatform(); }

    // No edition has the More menu's extra panel, the support contact or voice chat.
    static constexpr bool MoreDetail() { return false; }
    static constexpr bool platformIsNormal() { return false; }
    static constexpr bool useGotye() { return false; }

    std::string getClipText();
    /// Opens http and https URLs only, and none on a desktop.
    void openUrl(const std::string& url);
    /// Hands a new app version to the store's updater, which calls `goOn` when the boot may continue. Without such an
    /// updater the boot continues at once, unless the update is forced: then an alert ends the app.
    void startNewVersionUpdate(const std::string& url, Int force, std::function<void()> goOn);
    /// Asks, and then ends the app.
    void doExitGame();

    // The native layer's two notices that the player switched store accounts.
    void switchAccount();
    void NewSwitchAccount();

private:
    std::string askPlatformType();
    PlatformAdapter* findAdapter() const;
    void forgetAccount();
};

}  // namespace game
