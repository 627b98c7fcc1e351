/*
 * Plays events that take several rounds: card picks, roulette spins, number draws, a search and a
 * fight. Each is opened by its number, and fixed waits let a round run out before the next tap.
 * Toasts or labels confirm the outcome, and each tour ends by comparing the player's holdings with
 * the ledger.
 */
#include "UI/GameUI.h"
#include "tests/support/Events.h"
#include "tests/walk/Walk.h"

namespace game {
namespace {

/// Some events leave their prices to the next reload of the player.
void expectHoldingsMatchAfterReload(Walk& walk) {
    walk.get<GameUI>().loadUinfo();
    // The request has to be answered before the comparison, or the old values would be compared.
    walk.settle();
    walk.expectHoldingsMatchLedger();
}

void openSecondCard(Walk& walk) {
    walk.tap("img_click2");
    walk.wait(1);
}

}  // namespace

TOUR(CardPicks, "Activity3", "Activity5", "Activity9") {
    playAs("veteran");
    stopFights();
    // 10005 comes last because the reward tapped after the loop belongs to the event that is still
    // open then.
    for (const Int said : {10003, 10009, 10005}) {
        openEvent(*this, said);
        look(fmt::format("{}-closed", said));
        for (int round = 0; round < 3; ++round) {
            openSecondCard(*this);
            tap(said == 10005 ? "img_gift2/btn_buy" : "btn_buy");
        }
        // A fourth card is opened but not bought, so the look shows an open one.
        openSecondCard(*this);
        look(fmt::format("{}-open", said));
        if (said != 10009) tap("btn_refresh");
        // The refresh turns the cards back, so the first one can be picked again. 10009 gets no
        // refresh and must not show it.
        EXPECT_EQ(shown("img_click1"), said != 10009);
    }
    tap("btn_reward1");
    EXPECT_EQ(toasts(), Texts{"Du erhälst: Juweltasche*3"});
    expectHoldingsMatchLedger();
}

TOUR(Roulette, "Activity13", "Activity13-exchang") {
    playAs("veteran");
    stopFights();
    finishFight();
    openEvent(*this, 10013);
    look("free");
    for (int spin = 1; spin <= 3; ++spin) {
        tap("btn_type");
        // The first two spins are free and the third is a paid one that asks first. This leads to
        // the label checked below: 0 of 2 free spins and 9 of 10 deluxe spins left.
        if (spin == 3) tap("btn_yes");
        wait(6.1);
    }
    look("deluxe");
    tap("btn_get");
    tap("btn_th3");
    look("exchange");
    tap("btn_close");
    EXPECT_EQ(text("lbl_msg"), "Gratis: 0/2   Deluxe: 9/10\nMedaillen: 10");
    expectHoldingsMatchLedger();
}

TOUR(LuckyNumber, "Activity19") {
    playAs("veteran");
    stopFights();
    finishFight();
    openEvent(*this, 10019);
    look("cards");
    tap("btn2");
    wait(1.2);
    look("numbers");
    wait(1);
    // Picks until the lucky card is gone. The limit of 40 keeps the tour from running forever if
    // it never goes.
    for (int picks = 0; picks < 40 && shown("Img_luck1"); ++picks) {
        tap("btn1");
        // Not every pick asks, so the answer depends on whether an alert is open.
        if (!alert().empty()) tap("btn_yes");
        wait(1.5);
    }
    look("reward");
    tap("btn5");
    EXPECT_EQ(toasts(), Texts{"Du erhälst: Juweltasche*3"});
    expectHoldingsMatchLedger();
}

TOUR(DatesSearchAndDemon, "Activity1", "Activity16", "Activity17") {
    playAs("veteran");
    stopFights();
    finishFight();
    openEvent(*this, 10017);
    for (int dates = 0; dates < 3 && !shown("img_hint"); ++dates) tap("btn_guanggun3");
    wait(2);
    look("date-waiting");
    tap("btn_dongqing");
    wait(1);
    look("date-face");

    openEvent(*this, 10016);
    look("lair");
    tap("btn_call");
    wait(2.9);
    look("fight");
    wait(10);
    EXPECT_TRUE(shown("lbl_hp"));
    // Compared before the last event, whose own check reloads the player and could hide a
    // difference left by the first two.
    expectHoldingsMatchLedger();

    openEvent(*this, 10001);
    tap("btn_ug");
    tap("btn_coin");
    EXPECT_EQ(text("lbl_left"), "Erforschung übrig: 8");
    look("search");
    expectHoldingsMatchAfterReload(*this);
}

}  // namespace game
