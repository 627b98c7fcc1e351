#include "tests/walk/Walk.h"

namespace game {
namespace {

/// Lets time pass, second by second, until the condition holds.
void waitUntil(Walk& walk, const std::function<bool()>& reached) {
    for (int second = 0; second < 120 && !reached(); ++second) walk.wait(1);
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
    tap(fmt::format("map_list/#{}/btn_pkBoss", user().umid));
    waitUntil(*this, [&] { return shown("lbl_time"); });
    look("rest");
    waitUntil(*this, [&] { return isOpen("BossFall"); });
    look("boss");
}

TOUR(FirstFight, "battleUI", "mapUI") {
    server.hold("pve");
    playAs("Neuling");
    tap("btn_battle");
    tap("btn_close");
    look("empty");
    answer("pve", R"([1,{"type":"pve","battletime":9,"log":[0,[[{"lv":1,"hp":140,"mp":20}],[
        {"name":"Wildkaninchen","lv":1,"hp":30,"picindex":1},{"name":"Riesenratte","lv":1,"hp":30,"picindex":2},
        {"name":"Junger Schattenwolf","lv":2,"hp":45,"picindex":4}]],[[
        {"log":["1,10,104,20,2,21","1001,20,104,1,0,0","1001,20,101,3,0,0"]},{"log":["1,21,1,10,1,12"]},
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
