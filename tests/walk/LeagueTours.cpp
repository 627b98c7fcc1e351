/*
 * Tours the league's maps, fighters and trials, then founding a union, choosing a league and using
 * its office. Both tours enter the league through visitLeague(). They end by comparing the
 * holdings with the ledger, as signing up and collecting the bonus can change them.
 */
#include "UI/Dialog/League/InfluenceChoose.h"
#include "tests/walk/Walk.h"

namespace game {
namespace {

void visitLeague(Walk& walk) {
    // Goes to the main screen first, so the league button is within reach from wherever the tour
    // stands.
    walk.switchTo("mainUI");
    walk.tap("btn_grp");
}

TOUR(LeagueWar, "InfluenceUI", "InfluenceClashInfo", "InfluenceGrpClashReady", "InfluenceGrpClashA",
     "InfluenceGrpClashB") {
    playAs("veteran");
    stopFights();
    // The number only names the looks and limits the longer steps to the first two visits. It is
    // not passed to the league, so each round depends on what the screen shows on that visit.
    for (int scene = 1; scene <= 7; ++scene) {
        visitLeague(*this);
        look(numbered("map", scene));
        if (scene <= 2) {
            tap("btn_viewer");
            look(numbered("fighters", scene));
            tap("list_attack/#1/img");
            EXPECT_TRUE(isOpen("PvpDetail"));
            tap("btn_close");
            tap("btn_close_1");
        }
        tap("btn_grpBattle");
        look(numbered("trial", scene));
        if (scene <= 2) {
            tap("btn_sign");
            tap("btn_yes");
        }
        tap("btn_close_1");
    }
    expectHoldingsMatchLedger();
}

TOUR(LeagueOffice, "InfluenceGift", "InfluenceInfo", "InfluenceSetInfo", "InfluenceNotice", "InfluenceOutline",
     "InfluenceChoose") {
    playAs("veteran");
    stopFights();
    tap("btn_union");
    tap("btn_create");
    type("edit_box", "Helden");
    tap("btn_create");
    // Its button is never shown.
    get<InfluenceChoose>().showDialog<InfluenceChoose>(ledger().cid);
    look("choice");
    tap("btn_Influence2");
    tap("btn_yes");
    // Confirms the choice in the ledger before going on, since the office below is visited as a
    // member of this league.
    EXPECT_EQ(ledger().gid, 1002);

    visitLeague(*this);
    tap("btn_gift");
    look("bonus");
    tap("btn_gift");
    tap("btn_close");
    tap("btn_grpmv");
    look("leagues");
    tap("btn_close_1");
    tap("btn_info");
    look("log");
    tap("btn_close_1");
    tap("btn_grpInfo");
    look("management");
    tap("btn_notice");
    look("editor");
    tap("btn_save");
    // Saving must close the editor by itself; the tour never taps a close button for it.
    EXPECT_FALSE(isOpen("InfluenceNotice"));
    expectHoldingsMatchLedger();
}

}  // namespace
}  // namespace game
