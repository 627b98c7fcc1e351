/*
 * Claims the rewards of events that pay out in steps. Both tours prepare the character, then hand
 * visit() a table of events and controls. It opens each event, demands that every listed tap
 * changes the holdings in the ledger, and compares client and ledger once at the end. Steps that
 * don't fit this pattern are tapped by hand around the table.
 */
#include "tests/support/Events.h"
#include "tests/walk/Walk.h"

namespace game {
namespace {

struct Visit {
    Int said;
    /// Each of these taps must grant something.
    Texts claims;
};

// Makes a snapshot that can be compared as a whole: both currencies and a count for each item id.
// Timed items are added to the plain ones, so 2 plain and 1 timed of the same id count as 3. The
// map is a copy, so the character stays unchanged.
auto holdings(const standin::Character& character) {
    std::map<Int, Int> items = character.items;
    for (const TimeItem& timed : character.timeItems) items[timed.itemid] += timed.count;
    return std::tuple(character.ucoin, character.ug, items);
}

void visit(Walk& walk, const std::vector<Visit>& visits) {
    for (const auto& [said, claims] : visits) {
        SCOPED_TRACE(said);
        openEvent(walk, said);
        for (const std::string& control : claims) {
            // Taken anew for each control, so a control listed twice must grant something twice.
            const auto before = holdings(walk.ledger());
            walk.tap(control);
            EXPECT_NE(holdings(walk.ledger()), before) << control;
        }
        walk.look(std::to_string(said));
    }
    walk.expectHoldingsMatchLedger();
}

// The path names a row and not a certain step. Event 10027 taps it twice in a row, and both taps
// must grant something.
const std::string kNextStep = "list_reward/#1/btn_getreward";

}  // namespace

TOUR(ChargeLadders, "Activity4", "Activity12", "Activity14", "Activity20", "Activity28", "Activity30", "Activity47",
     "Activity48", "Activity50") {
    playAs("veteran");
    stopFights();
    // Set before the events are opened, as the claims below depend on it.
    ledger().vippay = 1200;
    visit(*this, {{10004, {kNextStep}},
                  {10012, {"btn_buy"}},
                  {10014, {"btn_gift", "btn_g1", "btn_g2"}},
                  {10020, {"btn_buy"}},
                  {10028, {"btn_buy", "btn_buy"}},
                  {10030, {}},
                  {10047, {kNextStep}},
                  {10048, {"btn_get2"}},
                  {10050, {"list_item/#2/btn_get"}}});

    ledger().vippay = 10000;
    // Opened again after the sum was raised. The table already took the first pack, so four taps
    // take packs 2 to 5.
    openEvent(*this, 10014);
    for (int pack = 2; pack <= 5; ++pack) tap("btn_gift");
    look("all-packs");
}

TOUR(LevelAndSpendingLadders, "Activity7", "Activity10", "Activity24", "Activity27", "Activity31", "Activity41",
     "Activity43", "Activity45") {
    playAs("veteran");
    stopFights();
    // 10024 and 10041 have to be bought before the table can claim anything from them.
    openEvent(*this, 10024);
    look("fund");
    tap("btn_buy");
    tap("btn_yes");
    openEvent(*this, 10041);
    tap("btn_buy");
    tap("btn_yes");
    wait(3);
    visit(*this, {{10007, {"btn_ok"}},
                  {10010, {kNextStep}},
                  {10024, {"list_item/#2/btn_getgift", "btn_allget"}},
                  {10027, {kNextStep, kNextStep}},
                  {10041, {"list_item/#1/btn_reward", "btn_buy"}},
                  {10043, {"btn_get"}},
                  {10045, {}}});

    openEvent(*this, 10031);
    wait(1);
    look("10031");
    tap("btn_check");
    EXPECT_EQ(server.sent("TopUlv").size(), 1);
    tap("btn_close");
    tap("btn_gold");
    tap("btn_yes");
    EXPECT_EQ(user().uexp, ledger().uexp);
    EXPECT_EQ(text("lb_exp"), "Exp verfügbar: 0");
    expectHoldingsMatchLedger();
    // Changes the client's level alone, so it has to come after the comparison with the ledger.
    // The event is opened again to show the new level.
    user().ulv = 100;
    openEvent(*this, 10031);
    look("caught-up");
}

}  // namespace game
