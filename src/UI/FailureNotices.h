#pragma once

#include "UI/UiModule.h"
#include "base/ErrorTrap.h"

namespace game {

/// Shows what the command channel has to tell the player.
class ChannelAlerts : public UiModule, public ChannelListener {
public:
    using UiModule::UiModule;

    void showLoading() override;
    void closeLoading() override;
    void onNetworkFailure() override;
    void onServerError(const std::string& text) override;
    void onForcedUpdate(const std::string& text) override;
    void onOptionalUpdate(const std::string& text, const std::string& url) override;
};

/// Sends trapped errors to the game server and, in a test run, shows the crash screen.
class ErrorReporter : public UiModule, public ErrorTrap::Listener {
public:
    using UiModule::UiModule;

    void onError(const std::string& text, std::optional<bool> showCrash) override;

private:
    void send(const std::string& report);
    void showCrashScreen(const std::string& report);
};

}  // namespace game
