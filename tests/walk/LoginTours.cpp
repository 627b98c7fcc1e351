/*
 * Walks the way into the game: an offered update, a crash message, logging in, choosing a server
 * and creating a character.
 */
#include "base/ErrorTrap.h"
#include "tests/walk/Walk.h"

namespace game {
namespace {

TOUR(Boot) {
    // Both server answers are arranged before the start. The held one keeps the update from
    // finishing, so it can be looked at.
    server.onRaw("serverlist", R"({"currentVersion":"3.0.11","updateVersion":"http://files.test/v?func=version"})");
    server.hold("version");
    reachLoginScreen();
    look("offer");
    tap("btn_close");
    look("updating");

    get<ErrorTrap>().report("Ein Fehler");
    // Collects the error that was just reported on purpose.
    takeErrors();
    look("crash");
}

TOUR(Login, "LoginAccount", "ChoseAccounts") {
    reachLoginScreen();
    look("account");
    type("pnl_username", "zwilling");
    type("pnl_password", "geheim");
    tap("btn_login");
    look("recent");

    tap("btn_choose");
    look("servers");
    tap("server_list/#3");
    tap("login_button");
    look("characters");
}

TOUR(NewCharacter, "InfoDialog") {
    reachLoginScreen();
    logIn("neuling");
    look("intro");
    tap("btn_close");
    tap("btn_rand");
    tap("btn_05");
    look("choice");
}

}  // namespace
}  // namespace game
