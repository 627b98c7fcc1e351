#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Platform/GameLogin.h"
#include "base/Module.h"

namespace game {

/// A purchase for which the game server has given a trade code.
struct Order {
    std::string id;
    double price = 0;
    Int gems = 0;
    std::string productName;
    bool isMonthCard = false;
};

/// One distribution store. What a store does not offer keeps the default here.
class PlatformAdapter : public Module {
public:
    using LoginDone = std::function<void(const GameLogin&)>;

    using Module::Module;

    virtual void initSDK() {}
    /// The store's login, which fills `login_id` and `login_session`.
    virtual void doLogin() = 0;
    /// Exchanges the store session for the game's, sets `User.uidkey` and calls `done`. A refusal is shown and does
    /// not call it; without a store session the store login starts instead.
    virtual void doGameLogin(LoginDone done) = 0;
    virtual void doLogout() = 0;
    virtual void doSubmitUserInfo() {}
    virtual void pay(const Order& order) = 0;
    /// Opens the store's user centre.
    virtual void showPlatform() {}

    virtual std::string getChannel() const { return "0"; }
    /// Whether leaving the game forgets the store session.
    virtual bool isNeedGameLogin() const { return false; }
    /// Whether the player-info dialog leads to the user centre.
    virtual bool isNeedShowPlatform() const { return false; }

    bool hasSession() const { return login_id && login_session; }
    void forgetSession();

    /// The store account and its session token; on a desktop, name and password. Never log the second.
    std::optional<std::string> login_id;
    std::optional<std::string> login_session;
    /// From the boot configuration.
    std::string payurl;

protected:
    /// The part of `doGameLogin` that all stores share. `onRefused` follows the refusal's toast and may be empty.
    void loginAccount(LoginDone done, std::function<void()> onRefused = {});
};

}  // namespace game
