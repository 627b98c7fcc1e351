#pragma once

#include <optional>

#include "UI/UiModule.h"

namespace game {

struct GameLogin;

/// The steps from the login button to the game, or to the creation of a character.
class LoginSequence : public UiModule {
public:
    using UiModule::UiModule;

    void doLogin();

private:
    void loadCfgData() const;
    void lockButton() const;
    void chooseCharacter(const GameLogin& login);
    void logInCharacter(Int loginUid, const std::string& uidkey);
    void onLoggedIn(Int loginUid, const Value& uinfo);
    void measureServerClock() const;
    /// A second tap can start a second sequence beside a slow one; the first to log a character in wins.
    bool isLoggedIn() const;

    std::optional<Int> loggedInGeneration_;
};

}  // namespace game
