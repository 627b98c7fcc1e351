/*
 * Buys, exchanges and plays in events where each tap should be a request that succeeds. The tours
 * pass an event number and a list of controls to use(), which watches the ledger's count of
 * today's successes. The event stays open afterwards, so taps that only open a further dialog or
 * switch a tab follow by hand. Holdings are compared with the ledger at the end of each tour.
 */
#include "standin/Calendar.h"
#include "tests/support/Events.h"
#include "tests/walk/Walk.h"

namespace game {
namespace {

/// Opens the event and taps the controls, saying yes wherever it asks. The stand-in must carry out each of them.
void use(Walk& walk, Int said, const Texts& controls) {
    SCOPED_TRACE(said);
    constexpr double kSpinSeconds = 3;
    // Returns a copy, so the value kept before a tap doesn't change along with the ledger.
    const auto successes = [&] { return walk.ledger().successesToday; };
    openEvent(walk, said);
    for (const std::string& control : controls) {
        const auto before = successes();
        walk.tap(control);
        // The question has to be answered before the count is compared, because nothing is carried
        // out until then.
        if (!walk.alert().empty()) walk.tap("btn_yes");
        if (control == "btn_go") walk.wait(kSpinSeconds);
        EXPECT_NE(successes(), before) << control;
    }
    walk.look(std::to_string(said));
}

}  // namespace

TOUR(PackShops, "ActLevel_1", "Activity11", "Activity33", "Activity35", "Activity40", "Activity46", "Activity49") {
    playAs("veteran");
    stopFights();
    use(*this, 20001, {"btn_buy_1", "btn_buy_4"});
    use(*this, 10033, {"btn_buy_0", "btn_buy_2"});
    use(*this, 10040, {"btn_buy3"});
    use(*this, 10049, {"btn_buy1", "btn_buy1", "btn_buy3"});
    use(*this, 10046, {"btn_buy"});
    // Seven refreshes in a row, and each must succeed.
    use(*this, 10046, Texts(7, "btn_refresh"));
    expectHoldingsMatchLedger();
    use(*this, 10035, {"btn_buy", "btn_reward_1"});
    use(*this, 10011, {"btn_buy"});
    // Done by hand because use() would demand a success from the tap on the tab as well. Event
    // 10011 is still open from the line above.
    for (const char* tab : {"btn_gift_1", "btn_gift_4"}) {
        tap(tab);
        tap("btn_buy");
        tap("btn_yes");
        wait(1);
        look(tab);
    }
    expectHoldingsMatchLedger();
}

TOUR(TokenExchanges, "Activity2", "Activity6", "Activity8", "Activity15", "Activity29", "Activity36", "Chihuoitem") {
    playAs("veteran");
    stopFights();
    openEvent(*this, 10002);
    tap("btn_shop");
    EXPECT_EQ(screen(), "shopUI");
    EXPECT_EQ(dialogs(), Texts{});
    // The shop button left the main screen and closed the event, so the tour goes back before it
    // opens the next one.
    switchTo("mainUI");
    use(*this, 10029, {"btn_gift_15", "btn_gift", "btn_gift_50"});
    use(*this, 10036, {"list_reward/#5/btn_exchange", "list_reward/#3/btn_exchange", "list_reward/#1/btn_exchange"});
    use(*this, 10006, {"btn_change1", "btn_change2", "btn_change3"});
    tap("btn_chihuo8");
    look("dish");
    tap("btn_one");
    use(*this, 10008, {"btn_change3"});
    tap("btn_chihuo3");
    look("puzzle");
    tap("btn_close1_1");
    use(*this, 10015, {"btn_change1", "btn_change4"});
    tap("btn_nangua2");
    tap("btn_one_1");
    look("pumpkin");
    tap("btn_close1_1");
    EXPECT_EQ(text("lbl_num2"), "8/2");
    use(*this, 10002, {"btn_change1", "btn_change3"});
    // Kept out of use(), since this control leads away from the event to the details of a piece
    // instead of exchanging at once.
    tap("btn_change4");
    EXPECT_TRUE(isOpen("EquipDetail"));
    EXPECT_FALSE(isOpen("Activity2"));
    expectHoldingsMatchLedger();
}

TOUR(Festivals, "ActLevel_4", "Activity32", "Activity34", "Activity37", "Activity38", "Activity42", "Activity51") {
    playAs("veteran");
    stopFights();
    // Eight throws and then the prize. use() waits three seconds after each btn_go, so this takes
    // at least 24 seconds of game time.
    Texts journey(8, "btn_go");
    journey.push_back("btn_get");
    use(*this, 20004, journey);
    use(*this, 10032, {"btn_go"});
    use(*this, 10042, {"btn_go"});
    use(*this, 10034, {"btn_cook", "btn_share"});
    // The prize is taken after four lights, and a fifth must still succeed after it.
    use(*this, 10037, {"btn_light", "btn_light", "btn_light", "btn_light", "btn_get", "btn_light"});
    // The row to claim follows from the day on which the tours start: a day number of 20 gives 20
    // % 7 + 1 = 7, and the result is always between 1 and 7 for days from 0 on.
    use(*this, 10038, {fmt::format("list_reward/#{}/btn_reward", standin::dayOf(wholePart(kStartTime)) % 7 + 1)});
    use(*this, 10051, {"btn_get", "btn_get"});
    expectHoldingsMatchLedger();
}

}  // namespace game
