#include "tests/walk/Walk.h"

namespace game {
namespace {

TOUR(Login, "LoginAccount", "ChoseAccounts") {
    server.hold("serverlist");
    launch();
    wait(1.2);
    look("boot");

    server.unscript("serverlist");
    launch();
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
