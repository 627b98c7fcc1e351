/*
 * Starts and ends a game session and keeps the player's figures current. running_ marks a session
 * from doEnterGame until the logout is answered. Server data comes in through onLoadUinfo, which
 * updates user() and then the displays; the add methods adjust single values locally in between.
 */
#include "UI/GameUI.h"

#include "Model/ClubState.h"
#include "Model/User.h"
#include "Platform/Platform.h"
#include "UI/AlertManager.h"
#include "UI/Bag/BagUI.h"
#include "UI/Battle/BattleUI.h"
#include "UI/BroadcastBanner.h"
#include "UI/DialogManager.h"
#include "UI/GameEntry.h"
#include "UI/Login/LoginUI.h"
#include "UI/MainBtn.h"
#include "UI/MainHeader.h"
#include "UI/MainUI.h"
#include "UI/ScreenManager.h"
#include "UI/Shop/Shop.h"
#include "UI/Tutorial.h"
#include "base/Log.h"
#include "base/LoginGeneration.h"

namespace game {

void GameUI::doEnterGame() {
    // A second call during a running game changes nothing.
    if (std::exchange(running_, true)) return;
    get<GameEntry>().run();
}

void GameUI::doExitGame() {
    sendCommand("logout", [this](const Payload&) {
        // The game is torn down on the reply, not on the tap. If two logouts were sent, the first
        // reply clears the flag and the second finds nothing to do.
        if (std::exchange(running_, false)) tearDown();
    });
}

void GameUI::tearDown() {
    get<LoginGeneration>().end();
    get<BattleUI>().stopAndExit();
    get<AlertManager>().clear();
    get<DialogManager>().doCleanup();
    get<ScreenManager>().releaseAll();
    get<MainBtn>().release();
    get<MainHeader>().release();
    get<GameEntry>().release();
    get<BroadcastBanner>().clear();
    get<ClubState>().clear();
    user().init();
    // The login comes last, when the old session's pages are released and the player's record has
    // been reset.
    get<LoginUI>().doExitGame();
}

void GameUI::onActive() {
    // A uid of 0 means that no player is loaded, so there is nothing to refresh.
    if (user().uid == 0) return;
    loadUinfo();
    if (running_) get<BattleUI>().onDeviceActive();
}

void GameUI::onDeactive() const {
    cclog("the app went to the background");
}

void GameUI::initUI(std::string_view key) {
    get<ScreenManager>().initUI(key);
}

const std::string& GameUI::getCurUIName() const {
    return get<ScreenManager>().getCurUIName();
}

void GameUI::setMainHeaderVisible(bool shown) {
    get<MainHeader>().setVisible(shown);
}

void GameUI::loadUinfo() {
    sendCommand("getUinfo", [this](const Payload& reply) {
        if (succeeded(reply)) onLoadUinfo(reply.at(3));
    });
}

void GameUI::onLoadUinfo(const Value& uinfo) {
    // Kept because copyUinfo overwrites it; the platform hears of a changed level, and the
    // tutorial gets the old one to compare with.
    const Int levelBefore = user().ulv;
    user().copyUinfo(uinfo);
    if (user().ulv != levelBefore) get<Platform>().doSubmitGameInfo();
    get<Tutorial>().onPlayerInfo(levelBefore);
    refreshUinfoDisplay();
    get<MainBtn>().checkMaxBag();
}

void GameUI::refreshUinfoDisplay() {
    get<MainUI>().refreshUinfoDisplay();
    get<MainHeader>().refreshUinfoDisplay();
    get<Shop>().showPurse();
}

void GameUI::refreshSaleInfo() {
    // A failed request empties the stored offers, so outdated ones do not stay on show.
    sendCommand("getGiftActivity3", onSuccess([this](const Payload& reply) { user().setSaleInfo(reply.at(2)); },
                                              [this] { user().saleInfo.clear(); }));
}

void GameUI::addUserCoin(Int gold) {
    user().ucoin += gold;
    refreshUinfoDisplay();
}

void GameUI::addUserUg(Int gems) {
    user().ug += gems;
    refreshUinfoDisplay();
}

void GameUI::addUserExp(Int experience) {
    user().uexp += experience;
    // With ulvExpMax at 1000, a total of 999 stops here and 1000 counts as a level gained. The new
    // level itself comes from the server through loadUinfo.
    if (user().uexp < user().ulvExpMax) return;
    loadUinfo();
    refreshSaleInfo();
    // At the highest level the figures are still reloaded, but no level is announced.
    if (user().ulv >= user().getMaxUlv()) return;
    // ulv changes only when the reply is read, hence the + 1 for the level just reached.
    get<BattleUI>().appendText({RTE(fmt::format("Du hast lv. erreicht{}", user().ulv + 1))});
}

void GameUI::addUserSeniorExp(Int experience) {
    user().seniorexp += experience;
}

void GameUI::addUserJinghua(Int essence) {
    get<BagUI>().addItem(kItemEssence, essence);
}

}  // namespace game
