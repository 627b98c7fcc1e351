/*
 * Collects task, growth, code and login gifts, and pages through the VIP levels. The ledger is
 * prepared before a dialog is opened, so that there is something to collect without playing for
 * it.
 */
#include "tests/walk/Walk.h"

namespace game {
namespace {

TOUR(Gifts, "Gift", "CDkey", "LoginGift") {
    playAs("veteran");
    // Today's counts are set directly, which spares the tour the fights behind them.
    ledger().successesToday = {{"pve", 20}, {"pvb", 3}, {"pvp", 3}, {"pvequick", 1}, {"buyEquip", 2}};
    tap("btn_gift");
    tap("scv_list/#1/btn_go");
    tap("img_gift_1");
    wait(0.5);
    look("tasks");
    tap("img_gift_2");
    tap("btn_grow");
    tap("scv_list/#1/btn_get");
    look("gifts");

    // The same code is entered twice: the first time it pays out, the second time it must be
    // refused.
    for (const char* receipt : {"Du erhälst:  Essenz*500 Staub*10", "Du hast diesen Code schon eingelöst."}) {
        tap("btn_cdk");
        type("pnl_message", "SCHMIEDE");
        look("code");
        tap("btn_yes");
        EXPECT_EQ(toasts(), Texts{receipt});
    }
    tap("btn_close");
    tap("btn_close");

    ledger().states["loginGift"].set("days", 6);
    open("LoginGift");
    tap("btn_getgift");
    look("login");
    expectHoldingsMatchLedger();
}

TOUR(Vip, "Vip") {
    playAs("veteran");
    tap("bmf_vip");
    look("own");
    for (int step = 0; step < 5; ++step) tap("btn_prev");
    look("lower");
}

}  // namespace
}  // namespace game
