/*
 * Runs the login screen: the account name, the server choice, the news and the login button.
 * create wires the widgets once, and doEnterLogin fills them when the server information is there.
 * The login itself is left to LoginSequence, and leaving the game leads through bootAgain back to
 * the update check. Calls from timers and other modules can arrive while no widgets exist, so
 * showAccount and setLoginEnabled then do nothing.
 */
#include "UI/Login/LoginUI.h"

#include "Model/TextRunList.h"
#include "Model/User.h"
#include "Net/Config.h"
#include "Net/DownloadFolder.h"
#include "Net/ServerInfo.h"
#include "Platform/Platform.h"
#include "Platform/StoredAccount.h"
#include "UI/Dialog/Common/InfoDialog.h"
#include "UI/Login/LoginSequence.h"
#include "UI/Login/RecentServers.h"
#include "UI/Login/ServerPanel.h"
#include "UI/Login/TestServerSwitch.h"
#include "UI/MessageManager.h"
#include "UI/Startup.h"
#include "base/DataFolder.h"
#include "engine/scene/Director.h"

namespace game {

void LoginUI::create() {
    // A desktop always plays with the shipped resources. A folder that cannot be written holds none that are used.
    if (get<Platform>().platformType() == Platform::platform_local && get<DataFolder>().writable()) {
        get<DownloadFolder>().deleteDownloadDir2();
    }

    load("res/ui/login.json");
    onTap("login_button", [this] {
        get<LoginSequence>().doLogin();
        get<RecentServers>().noteLoginTapped();
    });
    onTap("btn_change_account", [this] { changeAccount(); });
    get<ServerPanel>().wire(ui);
    get<TestServerSwitch>().wire(ui);
    showAccount(get<StoredAccount>().name());
}

void LoginUI::doEnterLogin(const ServerInfo& serverInfo) {
    ui.label("lbl_ver").setText("Ver. " + get<Config>().getCurVersion());
    // The dialog opens only if the news text yields any runs.
    if (const TextRuns news = readTextRunList(serverInfo.news); !news.empty()) {
        showDialog<InfoDialog>("Ankündigung: ", news);
    }

    // Forgets the server of an earlier visit. If no list came, none is set, and both login and
    // account change ask for a server.
    user().server.reset();
    if (!serverInfo.serverlist) return;
    get<ServerPanel>().fill(serverInfo);

    const PlatformAdapter& store = get<Platform>().getPlatform();
    // The stored name stays on the label until a session exists; only then is login_id read.
    if (!store.hasSession()) return get<Platform>().doLogin();
    showAccount(*store.login_id);
}

void LoginUI::doExitGame() {
    get<MessageManager>().purgeMessages();
    director().popScene();
    // Deferred so that the page's widgets are released after this call has returned, not in the
    // middle of it.
    after(0, [this] { bootAgain(); });
}

void LoginUI::bootAgain() {
    // Released before the update check, so the next login screen is built anew from the resources
    // then in place.
    release();
    get<Startup>().doStartAutoUpdate();
}

void LoginUI::showAccount(const std::string& name) const {
    if (created()) ui.label("lbl_loginname").setText(name);
}

void LoginUI::setLoginEnabled(bool enabled) const {
    if (created()) ui["login_button"].setEnabled(enabled);
}

void LoginUI::changeAccount() const {
    // A server with an empty url counts as not chosen.
    if (!user().server || user().server->url.empty()) return toast("Bitte wähle einen Server.");
    get<Platform>().doLogout();
}

}  // namespace game
