/*
 * Carries requests from platform code to the modules that can meet them: alerts and the loading
 * sign to `AlertManager`, login matters to the login screens, and leaving or reloading to the game
 * modules. It keeps no state, so each answer reflects those modules at the time of the call.
 */
#include "UI/PlatformScreens.h"

#include "Model/User.h"
#include "UI/AlertManager.h"
#include "UI/GameUI.h"
#include "UI/Lifecycle.h"
#include "UI/Login/ChooseJob.h"
#include "UI/Login/LoginUI.h"
#include "UI/MainUI.h"

namespace game {

void PlatformScreens::toast(const std::string& text) {
    // The base class has to be named: a plain `toast(text)` would find this override and call
    // itself without end.
    UiModule::toast(text);
}

void PlatformScreens::inform(const std::string& title, const std::string& text, Action onOk) {
    get<AlertManager>().insist(title, text, std::move(onOk));
}

void PlatformScreens::confirm(const std::string& title, const std::string& text, Action onYes) {
    UiModule::confirm(title, text, std::move(onYes));
}

void PlatformScreens::showLoading() {
    // The store login also starts behind the alert of a failed update, which the player has yet to read.
    if (!get<AlertManager>().waitsForAnswer()) get<AlertManager>().loading();
}

void PlatformScreens::closeLoading() {
    get<AlertManager>().closeLoading();
}

void PlatformScreens::showAccountDialog() {
    showDialog("LoginAccount");
}

void PlatformScreens::setAccountLabel(const std::string& name) {
    get<LoginUI>().showAccount(name);
}

bool PlatformScreens::isInGame() const {
    // Both conditions count: a user id without the main screen's widgets is not yet a running
    // game.
    return user().uid != 0 && get<MainUI>().created();
}

void PlatformScreens::reloadPlayerInfo() {
    get<GameUI>().loadUinfo();
}

void PlatformScreens::leaveGame() {
    get<GameUI>().doExitGame();
}

void PlatformScreens::leaveNewCharacter() {
    get<ChooseJob>().exitGame();
}

void PlatformScreens::exitApplication() {
    get<Lifecycle>().doExitApplication();
}

}  // namespace game
