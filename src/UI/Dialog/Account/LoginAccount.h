#pragma once

#include "UI/Page.h"

namespace game {

/// The store login of a desktop run: a name and a password, which the game server checks.
class LoginAccount : public Dialog {
public:
    using Dialog::Dialog;
    /// The boxes keep what they hold.
    void onShow() {}

private:
    void create() override;
    void logIn();
    void accept(const std::string& name, const std::string& password);
};

}  // namespace game
