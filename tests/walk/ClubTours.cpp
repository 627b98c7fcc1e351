/*
 * Takes a player through clubs: joining one, leading one, building and donating, and the club war.
 * found() makes the leader's and economy tours begin in a club of their own, while the war tour is
 * enrolled in club 101 through the ledger. Later steps build on the state left by earlier ones,
 * such as rank, capital and open dialogs, so they can't be reordered freely.
 */
#include "standin/Clubs.h"
#include "tests/walk/Walk.h"

namespace game {
namespace {

// The first btn_create opens the name dialog, the second one in it sends the name.
void found(Walk& walk) {
    walk.tap("btn_create");
    walk.type("edit_box", "Helden");
    walk.tap("btn_create");
}

TOUR(ClubList, "clubUI", "ClubRank", "ClubSet", "clubMember", "ClubBoss") {
    playAs("veteran");
    stopFights();
    tap("btn_union");
    look("clubs");
    tap("btn_rank");
    look("ranking");
    tap("btn_close2");
    tap("btn_cvc");
    look("war-without-a-club");
    tap("btn_close2");
    tap("btn_search");
    // Searching by number leaves club 101 alone in the list, which btn_join then acts on.
    type("edit_box", "101");
    look("search");
    tap("btn_search");
    EXPECT_EQ(rows("item_list"), 1);
    tap("btn_join");
    tap("btn_yes");
    look("member");
    tap("btn_sign");
    wait(1);
    EXPECT_FALSE(shown("img_unsign"));
    // The boss is opened before it is joined; opening it and the extra attack each ask first.
    tap("btn_openboss");
    tap("btn_yes");
    tap("btn_joinboss");
    tap("btn_addatk");
    tap("btn_yes");
    wait(3);
    look("monster");
    tap("btn_view");
    look("damage");
    tap("btn_close2");
    tap("btn_battle");
    tap("btn_chat");
    tap("button_chat_channel");
    type("pnl_input", "Das Monster ist los!");
    tap("btn_do_send");
    wait(0.1);
    look("channel");
    expectHoldingsMatchLedger();
}

TOUR(ClubLeader, "ClubMemberView", "ClubMemberViewDetail", "ClubManage", "ClubSetGongGao") {
    playAs("veteran");
    stopFights();
    tap("btn_union");
    found(*this);
    tap("btn_member");
    tap("item_list/#2");
    look("member");
    tap("btn_up");
    tap("item_list/#4");
    // Row 4 is expelled, which leaves 3 of at most 20 members.
    tap("btn_out");
    tap("btn_yes");
    look("members");
    EXPECT_EQ(text("lbl_count"), "Mitglieder: 3/20");
    tap("btn_manage");
    tap("btn_setnote");
    type("TextField_29", "Heute Abend jagen wir das Monster!");
    look("notice");
    tap("btn_setnote");
    tap("btn_manage");
    tap("btn_setzhanli");
    type("edit_box", "2500");
    tap("btn_setzhanli");
    tap("btn_manage");
    look("management");
    EXPECT_EQ(text("lbl_zhanli"), "Power fertig 2500.");
    tap("btn_close");
    tap("btn_setpos");
    tap("item_list/#1/btn_pos1");
    look("line-up");
    tap("btn_close");
    tap("btn_member");
    tap("item_list/#2");
    look("vice");
    // The leader hands the club over before leaving; the new leader Waldfee moves up to row 1.
    tap("btn_give");
    tap("btn_yes");
    EXPECT_EQ(text("item_list/#1/lbl_name"), "Waldfee");
    tap("btn_leave");
    tap("btn_yes");
    EXPECT_EQ(ledger().cid, 0);
}

TOUR(ClubEconomy, "ClubBuild", "ClubDonate", "ClubDonateRank", "ClubShop", "ClubSkill", "ClubSkillYesNo") {
    playAs("veteran");
    stopFights();
    tap("btn_union");
    found(*this);
    tap("btn_clubBuild");
    tap("collegeUpdate");
    tap("shopUpdate");
    look("buildings");
    EXPECT_EQ(text("lbl_donate"), "Gildenkapital: 3600");
    tap("btn_close");
    tap("btn_skillCollege");
    tap("list_skill/#1/btn_up");
    look("learning");
    tap("btn_up");
    look("skills");
    // The button reads Upgrade once the skill has been learned.
    EXPECT_EQ(text("list_skill/#1/btn_up"), "Upgrade");
    tap("btn_close1");
    tap("btn_clubBuild");
    tap("clubDonate");
    look("donations");
    tap("btn_select_2");
    tap("btn_yes");
    tap("btn_close");
    tap("btn_clubDonateRank");
    look("donors");
    tap("btn_close2");
    tap("btn_close");
    tap("btn_shop");
    tap("pnl_buy_2/btn_buy");
    look("shop");
    EXPECT_EQ(text("pnl_buy_2/lbl_price"), "Contrib*570");
    expectHoldingsMatchLedger();
}

TOUR(ClubWar, "ClubView") {
    playAs("veteran");
    stopFights();
    standin::enrol(ledger(), 101, "Titan", 1);
    tap("btn_union");
    const auto openAtPhase = [this](Int phase) {
        // The view is closed and opened again, so that it loads the phase just written to the
        // ledger; the phases can therefore be set out of order, 8 before 5.
        if (isOpen("ClubView")) tap("btn_close2");
        ledger().states["clubWar"].set("looks", phase);
        tap("btn_cvc2");
        wait(1.1);
    };
    openAtPhase(0);
    look("registration");
    tap("btn_clubjoin");
    openAtPhase(2);
    tap("btn_inspire");
    tap("btn_yes");
    wait(2);
    look("roll");
    tap("btn_save");
    expectHoldingsMatchLedger();
    openAtPhase(3);
    look("first-stage");
    tap("btn_viewnext");
    look("pairings");
    openAtPhase(6);
    look("semi-final");
    openAtPhase(8);
    look("over");
    openAtPhase(5);
    tap("btn_viewnow");
    look("results");
    tap("item_list/#1/btn_viewlog");
    look("report");
}

}  // namespace
}  // namespace game
