/*
 * Logs in with a name and a password, from the button, from the Done event of the password box or
 * straight from stored values when the page is created. Each way runs through logIn, which sends
 * the command, and on success accept stores the pair, hands it to the platform adapter, updates
 * the login page and closes.
 */
#include "UI/Dialog/Account/LoginAccount.h"

#include "Model/User.h"
#include "Platform/Platform.h"
#include "Platform/StoredAccount.h"
#include "UI/Login/LoginUI.h"

namespace game {

void LoginAccount::create() {
    load("res/ui/login-account.json");
    closeOnTap({"btn_close"});
    onTap("btn_login", [this] { logIn(); });
    ui.field("txt_password").setEventHandler([this](TextField::Event event) {
        if (event == TextField::Event::Done) logIn();
    });

    const std::string name = get<StoredAccount>().name();
    const std::string password = get<StoredAccount>().password();
    ui.field("txt_username").setValue(name);
    ui.field("txt_password").setValue(password);
    // A login_id that is already set, as accept leaves it, keeps a newly created page from logging
    // in by itself.
    if (!name.empty() && !password.empty() && !get<Platform>().getPlatform().login_id) logIn();
}

void LoginAccount::logIn() {
    const std::string name = ui.field("txt_username").value();
    const std::string password = ui.field("txt_password").value();
    if (name.empty() || password.empty()) return toast("Gib Benutzernamen und Passwort ein.");

    // The copies are the values that were sent, so editing the boxes while the reply is on its way
    // does not change what gets stored.
    const auto onAccepted = [this, name, password](const Payload& reply) {
        // A slow reply must not take the key of a character that has been logged in meanwhile.
        if (user().uid == 0) user().uidkey = GameLogin::from(reply).uidkey;
        accept(name, password);
    };
    get<CommandChannel>().sendCommandG("loginAccount", onSuccess(onAccepted),
                                       {get<Platform>().platformType(), name, password});
}

void LoginAccount::accept(const std::string& name, const std::string& password) {
    toast("Erfolgreich angemeldet");
    get<StoredAccount>().store(name, password);
    PlatformAdapter& store = get<Platform>().getPlatform();
    store.login_id = name;
    store.login_session = password;
    get<LoginUI>().showAccount(name);
    close();
}

}  // namespace game
