/*
 * Looks at the main screen with its smaller dialogs, at the loading screen and at the guide shown
 * to a new player.
 */
#include "tests/walk/Walk.h"

namespace game {
namespace {

TOUR(Hub, "mainUI", "Buff", "MoreDetail", "SoundInfo") {
    // Has to be set before the character enters the game, so that the two buffs are there when it
    // asks.
    server.on("getUserBuff", R"([1,[
        {"name":"Trank der Stärke","num":1,"bpvalue":1,"bvalue":1250,"imgs":"res/item/71.png","endts":1800005400},
        {"name":"Segen des Drachenordens","num":2,"bpvalue":4,"bvalue":1500,"imgs":"res/item/72.png","endts":1800200000}]])");
    playAs("veteran");
    look("hub");
    tap("pnl_buff");
    look("buffs");
    tap("btn_close1");
    tap("btn_more");
    look("more");
    tap("btn_helps");
    look("help");
    tap("btn_close");
    tap("btn_tool");
    look("sound");
}

TOUR(Entry) {
    // Held back so that entering can't finish and the loading screen stays up for the look.
    server.hold("getEquip");
    reachLoginScreen();
    logIn("veteran");
    wait(0.5);
    look("loading");
}

TOUR(Tutorial, "Guide") {
    playAs("Neuling");
    look("hub");
    tap("btn_battle");
    look("guide");
}

}  // namespace
}  // namespace game
