#pragma once

#include <functional>
#include <string>

namespace game {

/// What the platform floor needs of the screens. Provided to the context by the UI.
class PlatformHost {
public:
    using Action = std::function<void()>;

    virtual ~PlatformHost() = default;

    virtual void toast(const std::string& text) = 0;
    /// An ok alert and a yes/no alert with a plain white text; each closes before its action runs.
    virtual void inform(const std::string& title, const std::string& text, Action onOk) = 0;
    virtual void confirm(const std::string& title, const std::string& text, Action onYes) = 0;
    virtual void showLoading() = 0;
    /// Closes the loading alert if it is on screen, and no other alert.
    virtual void closeLoading() = 0;

    /// Opens the dialog "LoginAccount".
    virtual void showAccountDialog() = 0;
    /// Writes the login screen's account label, if there is one.
    virtual void setAccountLabel(const std::string& name) = 0;

    /// Whether a player is logged in and the main screen is there.
    virtual bool isInGame() const = 0;
    virtual void reloadPlayerInfo() = 0;
    /// The two ways back to the login screen, both without a question: from the game and from character creation.
    virtual void leaveGame() = 0;
    virtual void leaveNewCharacter() = 0;
    virtual void exitApplication() = 0;
};

}  // namespace game
