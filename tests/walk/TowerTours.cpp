/*
 * Two tours play the client the way a player would, one through the tower page and its sweep, the
 * other through the battle dialogs up to a finished duel. Each look ticks off the pages on show.
 */
#include "UI/Battle/BattleUI.h"
#include "tests/walk/Walk.h"

namespace game {
namespace {

// Tests the condition before each wait. The assertion ends this helper alone, so the calling tour
// still goes on.
void fightUntil(Walk& walk, const std::function<bool()>& reached) {
    for (int second = 0; second < 200 && !reached(); ++second) walk.wait(1);
    ASSERT_TRUE(reached());
}

TOUR(Tower, "SkyTower") {
    playAs("veteran");
    ledger().states["towerReadyAt"] = kStartTime + 300;
    tap("btn_sky");
    wait(1);
    look("cooldown");
    tap("btn_saodang");
    wait(3);
    look("sweep");
    tap("btn_close");
    tap("btn_difficulty_1");
    tap("btn_left");
    look("swept");
}

TOUR(BattleDialogs, "BattleSet", "PvfResult") {
    playAs("veteran");
    tap("btn_battle");
    tap("btn_battle_statistics");
    look("statistics");
    tap("btn_battle_statistics");
    tap("button_battleSet");
    tap("row_equip2");
    look("settings");
    tap("btn_save");
    EXPECT_EQ(ledger().sellstar, 2);

    get<BattleUI>().addPkFriend(10001, "Freund");
    fightUntil(*this, [&] { return isOpen("PvfResult"); });
    look("duel");
}

}  // namespace
}  // namespace game
