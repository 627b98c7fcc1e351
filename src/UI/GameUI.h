#pragma once

#include "UI/UiModule.h"

namespace game {

/// The shell of a running game: entry, logout, and the player's values as the hub and the header show them.
class GameUI : public UiModule {
public:
    using UiModule::UiModule;

    /// Builds the game's scene behind the loading overlay. Does nothing while a game runs.
    void doEnterGame();
    /// Logs out without a question; the game goes on until the server has answered.
    void doExitGame();
    /// The app has come back to the foreground.
    void onActive();
    void onDeactive() const;

    /// Makes a main screen's widgets without showing it.
    void initUI(std::string_view key);
    const std::string& getCurUIName() const;
    /// Every switch of screens hides the header; a screen that wants it asks in its `onShow`.
    void setMainHeaderVisible(bool shown);

    /// Fetches the player-info record.
    void loadUinfo();
    void onLoadUinfo(const Value& uinfo);
    /// Redraws the player's values on the hub, the header and the shop.
    void refreshUinfoDisplay();
    /// Fetches the end times of the sales.
    void refreshSaleInfo();

    // Gains that the server has already booked; a negative amount is a payment.
    void addUserCoin(Int gold);
    void addUserUg(Int gems);
    void addUserExp(Int experience);
    void addUserSeniorExp(Int experience);
    void addUserJinghua(Int essence);

private:
    void tearDown();

    bool running_ = false;
};

}  // namespace game
