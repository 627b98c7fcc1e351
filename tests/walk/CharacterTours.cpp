/*
 * Walks through skills, profile, elements and advancement, and checks after key steps that the
 * change has reached the user or the ledger. Where currency is spent on skills and elements,
 * fights are stopped first and the holdings compared. Many steps rely on the dialog the tap before
 * has opened, so their order matters.
 */
#include "tests/walk/Walk.h"

namespace game {
namespace {

TOUR(Skills, "skillUI", "SkillSelect", "SkillUpgrade") {
    playAs("veteran");
    stopFights();
    tap("btn_skill");
    look("sets");
    tap("btn_change");
    tap("list_skill/#5/checkbox");
    look("selection");
    tap("btn_save");
    // Read from the ledger, not the screen, to show that the save was sent.
    EXPECT_EQ(ledger().skill, (SkillSet{101, 102, 103, 104, 105}));

    tap("btn_master");
    look("draw");
    tap("btn_one");
    tap("btn_yes");
    wait(1);
    look("one");
    tap("btn_return");
    tap("btn_ten");
    tap("btn_yes");
    // These waits add up from the draw: the ten at 1.8 seconds, the bonus at 2.4, and the way on
    // at 4.2.
    wait(1.8);
    look("ten");
    wait(0.6);
    look("bonus");
    wait(1.8);
    tap("btn_big_2");
    tap("pnl_upgrade/btn_3");
    look("sockets");
    tap("btn_ronghe");
    tap("btn_yes");
    look("fused");
    tap("btn_big_3");
    tap("list_exchange_2/#1/btn_convert");
    look("exchange");
    expectHoldingsMatchLedger();
}

TOUR(FirstSkills, "skillUI", "SkillSelect") {
    playAs("veteran");
    stopFights();
    // Lowered before the screen opens, so the slots and skills above level 15 show as locked.
    user().ulv = 15;
    tap("btn_skill");
    look("locked-slots");
    tap("btn_change");
    look("locked-skills");
}

TOUR(ProfileCard, "PlayerInfo", "PlayerInfoChangeSig", "ChangeName", "HintChangeName", "ChengHaoManage") {
    playAs("veteran");
    tap("img_header");
    tap("btn_changesig");
    type("edit_sig", "Für Ruhm und Ehre!");
    look("signature");
    tap("btn_yes");
    look("card");
    tap("btn_changeChen");
    look("titles");
    tap("btn_cancel");

    tap("img_header");
    tap("btn_changename");
    look("rename");
    type("edit_name", "Ragnar");
    // Renaming takes three confirmations, the last one looked at before it is given.
    tap("btn_yes");
    tap("btn_yes");
    look("last-question");
    tap("btn_yes");
    EXPECT_EQ(user().uname, "Ragnar");
}

TOUR(Elements, "PowerEle") {
    playAs("veteran");
    stopFights();
    tap("btn_equip");
    tap("btn_ele");
    tap("btn_advance");
    tap("btn_name4");
    look("practise");
    tap("btn_research");
    tap("btn_norRes");
    tap("btn_supRes");
    tap("btn_yes");
    look("research");
    tap("btn_exchange");
    tap("btn_ex2");
    tap("btn_yes");
    look("exchange");
    EXPECT_EQ(user().elementLevel[kElementFire], 6);
    expectHoldingsMatchLedger();
}

TOUR(Advancement, "Senior") {
    playAs("zwilling");
    stopFights();
    open("Senior");
    look("choice");
    tap("item_list/#1/btn_view");
    look("preview");
    tap("btn_award");
    tap("item_list/#2/btn_senior");
    tap("btn_yes");
    look("missions");
    // Moves the clock on instead of waiting, so that the missions' award can be taken.
    clock.advance(180);
    tap("btn_award");
    EXPECT_EQ(user().getJobName(), "Ranger");
}

TOUR(Medal, "SeniorMission", "SeniorSkillSelect") {
    playAs("veteran");
    tap("btn_equip");
    tap("pnl_senior");
    // Row 3 is taken before row 1, and the ledger keeps that order: 403, then 401.
    for (const char* box : {"item_list/#3/checkBox", "item_list/#1/checkBox"}) {
        tap("btn_award");
        tap(box);
        look("choice");
        tap("btn_upgrade");
        tap("btn_yes");
    }
    look("medal");
    EXPECT_EQ(ledger().seniorskill, (SkillSet{403, 401}));
}

}  // namespace
}  // namespace game
