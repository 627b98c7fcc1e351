/*
 * Looks through the event list and at the events that need little or no play. Four events are only
 * opened, while two pay out gems on one tap.
 */
#include "tests/support/Events.h"
#include "tests/walk/Walk.h"

namespace game {

TOUR(EventList, "ActivityList") {
    playAs("veteran");
    tap("btn_activity");
    look("events");
    tap("btn_special");
    look("special");
    tap("btn_new");
    look("news");
}

TOUR(SimpleEvents, "Activity21", "Activity23", "Activity39", "Activity44", "ActLevel_2", "ActLevel_3") {
    playAs("veteran");
    stopFights();
    for (const Int said : {10039, 10044, 20002, 20003}) {
        openEvent(*this, said);
        look(std::to_string(said));
    }
    for (const Int said : {10021, 10023}) {
        openEvent(*this, said);
        wait(1);
        look(std::to_string(said));
        // Read before the tap so that the rise can be seen. How much was paid is left to the
        // comparison with the ledger.
        const Int gems = user().ug;
        tap("btn_get");
        EXPECT_GT(user().ug, gems);
    }
    expectHoldingsMatchLedger();
    openEvent(*this, 10023);
    look("gems-claimed");
}

}  // namespace game
