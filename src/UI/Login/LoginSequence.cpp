/*
 * Takes a tap on the login button through the store session and the game login to a chosen
 * character, then into the game or to character creation. The steps run in callbacks, and two such
 * chains can overlap. They share user() and loggedInGeneration_; once a character is logged in,
 * the later replies of another chain are dropped, apart from a renewed session key.
 */
#include "UI/Login/LoginSequence.h"

#include <algorithm>

#include "Model/ConfigData.h"
#include "Model/ServerClock.h"
#include "Model/User.h"
#include "Platform/Platform.h"
#include "UI/Battle/Map.h"
#include "UI/Dialog/Account/ChoseAccounts.h"
#include "UI/GameUI.h"
#include "UI/Login/ChooseJob.h"
#include "UI/Login/LoginUI.h"
#include "UI/Login/NewGuide.h"
#include "UI/Login/RecentServers.h"
#include "base/LoginGeneration.h"
#include "engine/Resources.h"

namespace game {
namespace {

constexpr double kButtonLockSeconds = 2;

}  // namespace

void LoginSequence::doLogin() {
    if (!user().server) return toast("Bitte wähle einen Server.");
    loadCfgData();
    get<RecentServers>().putFirst(*user().server);

    PlatformAdapter& store = get<Platform>().getPlatform();
    // Without a store session the tap only starts the platform's login, and the button stays
    // enabled.
    if (!store.hasSession()) return get<Platform>().doLogin();
    lockButton();
    store.doGameLogin([this](const GameLogin& login) { chooseCharacter(login); });
}

void LoginSequence::loadCfgData() const {
    // The tables are read once; later taps find cfgInited set.
    if (!tables().cfgInited) get<ConfigData>().load(get<engine::Resources>().read(kConfigDataPath));
}

void LoginSequence::lockButton() const {
    get<LoginUI>().setLoginEnabled(false);
    // The button comes back after two seconds whether or not the login has finished, which is why
    // later steps check isLoggedIn.
    after(kButtonLockSeconds, [this] { get<LoginUI>().setLoginEnabled(true); });
}

void LoginSequence::chooseCharacter(const GameLogin& login) {
    const std::vector<AccountEntry>& characters = login.characters;
    if (isLoggedIn()) {
        // This late game login has replaced the session key; a list holds the new one of the character in play.
        const auto playing = std::ranges::find(characters, user().uid, &AccountEntry::uid);
        if (playing != characters.end()) user().uidkey = playing->uidkey;
        return;
    }
    const auto logIn = [this](const AccountEntry& character) { logInCharacter(character.uid, character.uidkey); };
    // Several characters bring up a choice, a single one is taken straight away. With none, the
    // uid and key of the game login itself serve, provided the key is not empty.
    if (characters.size() > 1) {
        showDialog<ChoseAccounts>(characters, logIn);
    } else if (characters.size() == 1) {
        logIn(characters.front());
    } else if (!login.uidkey.empty()) {
        logInCharacter(login.loginUid, login.uidkey);
    }
}

void LoginSequence::logInCharacter(Int loginUid, const std::string& uidkey) {
    // Set before the command goes out, and provisional until the reply confirms the login.
    user().uid = loginUid;
    user().uidkey = uidkey;
    const auto giveUp = [this] {
        // A failed second attempt must not wipe the uid of a character that another chain has
        // logged in.
        if (!isLoggedIn()) user().uid = 0;
    };
    const auto onReply = [this, loginUid, giveUp](const Payload& reply) {
        if (isLoggedIn()) return;
        // An object in field 3 is the player record and means success; otherwise field 2 holds the
        // reason as text.
        if (reply.at(3).isObject()) return onLoggedIn(loginUid, reply.at(3));
        giveUp();
        toast(reply.at(2).text());
    };
    sendCommand("login", onReply, {}, {.onUnanswered = giveUp});
}

void LoginSequence::onLoggedIn(Int loginUid, const Value& uinfo) {
    get<GameUI>().onLoadUinfo(uinfo);
    get<Map>().mapid = uinfo["nowmid"].whole();
    // Set again because another chain may have stored its own uid while this login was on its way.
    user().uid = loginUid;
    // From here isLoggedIn holds, until the login generation changes.
    loggedInGeneration_ = get<LoginGeneration>().current();
    measureServerClock();

    // Job 0 means that no character has been made yet: the guide runs first, then the creation
    // page is laid over the login screen.
    if (user().ujob != 0) return get<GameUI>().doEnterGame();
    get<NewGuide>().show([this] { get<LoginUI>().ui.nativeUI().addChild(get<ChooseJob>().init().shared_from_this()); });
}

void LoginSequence::measureServerClock() const {
    // The capture takes the device time before the command is sent, so measure can weigh the
    // sending time against the reply.
    sendCommand("getServerTime", [this, sentAt = get<ServerClock>().deviceTime()](const Payload& reply) {
        get<ServerClock>().measure(sentAt, reply);
    });
}

bool LoginSequence::isLoggedIn() const {
    // An empty optional equals no number, so this is false before the first login.
    return loggedInGeneration_ == get<LoginGeneration>().current();
}

}  // namespace game
