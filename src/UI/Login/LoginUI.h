#pragma once

#include "UI/Page.h"

namespace game {

struct ServerInfo;

/// The login screen. It lies under the game's scene while a game runs, and every logout brings a new one.
class LoginUI : public Page {
public:
    using Page::Page;

    /// Fills the new screen and starts the store login unless there is one.
    void doEnterLogin(const ServerInfo& serverInfo);
    /// After a logout: leaves the game's scene and boots again.
    void doExitGame();
    /// Gives way to the update screen.
    void bootAgain();

    /// Does nothing while there is no login screen.
    void showAccount(const std::string& name) const;
    void setLoginEnabled(bool enabled) const;

private:
    void create() override;
    void changeAccount() const;
};

}  // namespace game
