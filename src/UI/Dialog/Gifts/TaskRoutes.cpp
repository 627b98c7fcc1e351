/*
 * Maps a daily task's id to the place where it is done. Two tasks are handed to their own modules
 * together with the leave callback; the rest are looked up in one table, whose rows combine an
 * optional gate, screen, dialog and function.
 */
#include "UI/Dialog/Gifts/TaskRoutes.h"

#include <algorithm>

#include "Model/DailyTasks.h"
#include "Model/Unlocks.h"
#include "Model/User.h"
#include "UI/Club/ClubFetch.h"
#include "UI/Dialog/Forge/EquipRonglian.h"
#include "UI/MainUI.h"
#include "UI/Tower/SkyTower.h"

namespace game {
namespace {

// Names a field of the user's state and the lowest value that passes, so one test serves different
// fields. A null pointer means there is no gate.
struct Gate {
    Int CharacterState::*value = nullptr;
    Int least = 0;
    // Holds the limit as written text in the rows below, so it has to change along with least.
    const char* refusal = "";
};

/// Past the gate, the screen is shown, then the dialog, then `then` runs; each may be missing.
struct Route {
    TaskId task;
    Gate gate;
    const char* screen = nullptr;
    const char* dialog = nullptr;
    void (*then)(const UiModule&) = nullptr;
};

// The switch waits until the club module runs the callback. The callback holds game by reference,
// so game must still exist then.
void enterClub(const UiModule& game) {
    game.get<ClubFetch>().enterClub([&game] { game.switchTo("clubMember"); });
}

void openDonation(const UiModule& game) {
    game.get<ClubFetch>().enterClub([&game] { game.showDialog("ClubDonate"); });
}

void openSmelter(const UiModule& game) {
    game.get<MainUI>().reloadPartners();
    game.showDialog<EquipRonglian>();
}

// Builds on openSmelter, which shows the dialog that openDazao is then called on.
void openForge(const UiModule& game) {
    openSmelter(game);
    game.get<EquipRonglian>().openDazao();
}

constexpr Route kRoutes[] = {
    {.task = kTaskClubCheckIn, .then = enterClub},
    {.task = kTaskClubDonation, .then = openDonation},
    {.task = kTaskQuickBattle, .screen = "battleUI"},
    {.task = kTaskShopping, .screen = "shopUI"},
    {.task = kTaskBuyGold, .screen = "shopUI", .dialog = "ShopBuyCoin"},
    {.task = kTaskForge, .then = openForge},
    {.task = kTaskSmelt, .then = openSmelter},
    {.task = kTaskFights, .screen = "battleUI"},
    {.task = kTaskBosses, .screen = "mapUI"},
    {.task = kTaskTeamBattle,
     .gate = {&User::zhanli, unlock::kTeamBattlePower, "1.500+ Kraft benötigt."},
     .screen = "gvgUI"},
    {.task = kTaskRunes,
     .gate = {&User::ulv, unlock::kSkillMastery, "Wird auf Level 50 freigeschaltet."},
     .dialog = "SkillUpgrade"},
    {.task = kTaskElements, .gate = {&User::ulv, unlock::kElements, "Freischaltung bei Lv20"}, .dialog = "PowerEle"}};

}  // namespace

void goToTask(const UiModule& game, Int tid, const Callback& leave) {
    // These two keep their own gates.
    if (tid == kTaskArena) return game.get<MainUI>().openArena(leave);
    if (tid == kTaskTower) return game.get<SkyTower>().enter(leave);

    const Route* route = std::ranges::find(kRoutes, tid, &Route::task);
    // An id without a row does nothing: leave is not called and the dialog stays open.
    if (route == std::end(kRoutes)) return;
    const Gate& gate = route->gate;
    // The limit itself passes: with least at 50, a value of 49 is refused and 50 goes on.
    if (gate.value && game.user().*gate.value < gate.least) return game.toast(gate.refusal);
    leave();
    if (route->screen) game.switchTo(route->screen);
    if (route->dialog) game.showDialog(route->dialog);
    if (route->then) route->then(game);
}

}  // namespace game
