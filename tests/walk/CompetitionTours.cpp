/*
 * Tours the rankings, the team battle and a team report as the prepared "veteran". The battle
 * moves on by the clock: after each advance the tour switches to gvgUI again before it looks or
 * taps.
 */
#include "tests/walk/Walk.h"

namespace game {

TOUR(Leaderboards, "RankingUI", "PvpRank") {
    playAs("veteran");
    tap("btn_rank");
    look("best");
    for (const int category : {1, 5, 6, 7}) {
        tap(fmt::format("scv_rankList/#{}/btn_type", category));
        look(numbered("list", category));
        tap("btn_close");
    }
    tap("scv_rankList/#4/img_item");
    look("profile");
}

TOUR(TeamBattle, "gvgUI", "gvgDetail") {
    playAs("veteran");
    stopFights();
    switchTo("gvgUI");
    look("open");
    tap("btn_joinin");
    look("signed-up");
    // The advances add up to 61, 301 and 361 seconds after signing up, one for each stage looked
    // at below, so changing one shifts all later stages.
    clock.advance(61);
    switchTo("gvgUI");
    look("drawn");
    tap("btn_check");
    look("roster-of-a-member");
    clock.advance(240);
    switchTo("gvgUI");
    look("fighting");

    clock.advance(60);
    switchTo("gvgUI");
    tap("btn_build");
    tap("btn_yes");
    look("leading");
    tap("btn_manage");
    tap("ListPlayer/#2/btn_out");
    tap("btn_yes");
    look("roster-of-the-leader");
    expectHoldingsMatchLedger();
}

TOUR(TeamReport, "GvgResult", "GvgResultInfo", "PvpDetail") {
    playAs("veteran");
    tap("btn_mail");
    tap("maillist/#3/btn_view");
    look("rounds");
    tap("item_list/#2/btn_view");
    look("fighters");
    tap("my_list/#1/img_myTeam");
    look("profile");
    tap("equip_1");
    look("piece");
}

}  // namespace game
