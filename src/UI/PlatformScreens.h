/*
 * Joins the `PlatformHost` interface to the UI modules, so that platform code can show messages,
 * ask about the game's state and leave it while knowing the interface alone; the class adds no
 * fields of its own.
 */
#pragma once

#include "Platform/PlatformHost.h"
#include "UI/UiModule.h"

namespace game {

/// Shows and does what the platform floor asks of the screens.
class PlatformScreens : public UiModule, public PlatformHost {
public:
    using UiModule::UiModule;

    void toast(const std::string& text) override;
    void inform(const std::string& title, const std::string& text, Action onOk) override;
    void confirm(const std::string& title, const std::string& text, Action onYes) override;
    void showLoading() override;
    void closeLoading() override;
    void showAccountDialog() override;
    void setAccountLabel(const std::string& name) override;
    bool isInGame() const override;
    void reloadPlayerInfo() override;
    void leaveGame() override;
    void leaveNewCharacter() override;
    void exitApplication() override;
};

}  // namespace game
