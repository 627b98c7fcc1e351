/*
 * Walks from the arena through its ranking to the honour shop, then checks the purchases against
 * the ledger with fights stopped.
 */
#include "tests/walk/Walk.h"

namespace game {

TOUR(Arena, "pvpUI", "HonorShop") {
    playAs("veteran");
    tap("btn_pk");
    wait(1);
    look("opponents");
    tap("btn_rank");
    look("best");
    tap("btn_close");
    tap("btn_shop");
    look("honor");
    stopFights();
    tap("pnl_buy_1/btn_buy");
    tap("btn_reset");
    tap("btn_yes");
    expectHoldingsMatchLedger();
}

}  // namespace game
