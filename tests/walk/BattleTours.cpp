/*
 * Follows a fight, the boss and the map list, looking at chosen moments. The first tour plays
 * against the ledger; the other two hold pve before entering, so that the fight they show is the
 * one they answer with. The waits fix how far the playback has come at each look.
 */
#include "tests/walk/Walk.h"

namespace game {
namespace {

/// Lets time pass, second by second, until the condition holds.
void waitUntil(Walk& walk, const std::function<bool()>& reached) {
    for (int second = 0; second < 120 && !reached(); ++second) walk.wait(1);
    // A miss fails the test but leaves only this helper; the tour itself goes on.
    ASSERT_TRUE(reached());
}

TOUR(Battle, "battleUI", "mapUI", "BossFall", "InfoDialogBattleOffline") {
    playAs("veteran");
    tap("btn_battle");
    wait(2.9);
    look("fight");
    tap("button_quick_battle");
    look("quick-question");
    tap("btn_yes");
    look("quick-report");
    tap("btn_close");
    tap("btn_chat");
    look("chat");
    tap("btn_chat");

    tap("button_changemap");
    look("maps");
    tap("map_list/#1/btn_pkBoss");
    look("sweep");
    tap("btn_close");
    // The current map's number serves as its row. Its boss is still to be fought, unlike the first
    // map's, which opens the sweep.
    tap(fmt::format("map_list/#{}/btn_pkBoss", user().umid));
    waitUntil(*this, [&] { return shown("lbl_time"); });
    look("rest");
    waitUntil(*this, [&] { return isOpen("BossFall"); });
    look("boss");
}

TOUR(Duel, "battleUI") {
    server.hold("pve");
    playAs("veteran");
    tap("btn_battle");
    // Side and place make up a fighter's number, so 21 is Lyra, whose 16500 hp go in one blow.
    // Sturmbraut's 120480 end with 48211 + 80000 = 128211.
    answer("pve", R"([1,{"type":"pvp","battletime":9,"log":[1,[
        [{"lv":85,"hp":117946,"mp":1700},{"name":"Borin","lv":85,"hp":18000,"picindex":1}],
        [{"name":"Sturmbraut","lv":86,"hp":120480,"mp":2100,"job":3,"sex":2},
         {"name":"Lyra","lv":86,"hp":16500,"picindex":2}]],[[
        {"log":["1,20,301,10,1,31204","1001,10,104,1,0,0","1001,20,304,3,0,0"]},{"log":["1,11,1,21,1,16500"]},
        {"log":["1,10,104,20,2,48211"]},{"log":["1,10,1,20,1,80000"]}]]]}])");
    wait(3.4);
    look("blows");
    EXPECT_EQ(image("pnl_enemy2/img_icon"), "res/hero/p_2.png");
    wait(1.3);
    look("won");
}

TOUR(FirstFight, "battleUI", "mapUI") {
    server.hold("pve");
    playAs("Neuling");
    tap("btn_battle");
    tap("btn_close");
    look("empty");
    // The hero loses: 12 + 0 + 130 = 142 is more than 140 hp.
    answer("pve", R"([1,{"type":"pve","battletime":9,"log":[0,[[{"lv":1,"hp":140,"mp":20}],[
        {"name":"Wildkaninchen","lv":1,"hp":30,"picindex":1},{"name":"Riesenratte","lv":1,"hp":30,"picindex":2},
        {"name":"Junger Schattenwolf","lv":2,"hp":45,"picindex":4}]],[[
        {"log":["1,10,104,20,2,21","1001,20,104,1,0,0","1001,20,106,3,0,0"]},{"log":["1,21,1,10,1,12"]},
        {"log":["1,22,1,10,3,0"]},{"log":["1,22,1,10,2,130"]}]]]}])");
    wait(2);
    look("pack");
    waitUntil(*this, [&] { return shown("lbl_time"); });
    look("rest");
    tap("button_changemap");
    tap("btn_close");
    look("maps");
}

}  // namespace
}  // namespace game
