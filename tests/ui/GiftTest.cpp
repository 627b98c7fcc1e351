/*
 * Plays the gift dialog with its daily tasks, claimable gifts and gift codes, and the VIP pages.
 * Most tests script the server, enter the game and compare the rows and toasts after each tap.
 * Some hold replies back to deliver them late or out of order. The last two play as an advanced
 * character and follow the task buttons to the screens they lead to.
 */
#include "Model/ConfigData.h"
#include "Model/DailyTasks.h"
#include "tests/support/GameTest.h"
#include "tests/support/PlayTest.h"

namespace game {
namespace {

// The path of a task's button while no task is finished, when the rows follow the task numbers
// from 1. A finished task moves to the end and shifts the rows behind it up.
std::string taskRow(Int tid) {
    return fmt::format("scv_list/#{}/btn_go", tid - kTaskLogin + 1);
}

TEST(ActivityBar, PutsTheChestsAtEqualDistances) {
    // Up to 50 points count half, from there to 100 in full, and beyond that half again, with
    // fractions dropped. So 49 gives 24, 60 gives 25 + 10 = 35 and 125 gives 75 + 12 = 87. Values
    // below zero or above 150 stop at the ends of the bar.
    const std::pair<Int, Int> cases[] = {{-5, 0},   {49, 24},  {50, 25},   {60, 35},
                                         {100, 75}, {125, 87}, {150, 100}, {kLargestWhole, 100}};
    for (const auto& [points, percent] : cases) EXPECT_EQ(activityPercent(points), percent) << points;
}

using Gifts = GameTest;

TEST_F(Gifts, ListsFinishedTasksLastAndOffersTheChestsReached) {
    // Numbers may arrive as strings, and the unknown task 7 is left out. The finished tasks go to
    // rows 14 and 15, so 100005 moves up from row 5 to row 4.
    server.on("getUserTask", R"([1,[{"tid":100001,"unum":1},{"tid":"100005","unum":"2"},{"tid":100009,"unum":60},
                                    {"tid":7,"unum":9}],[1,0,0,0,0]])");
    server.on("getTaskGiftAll", R"([1,[{"itemid":10,"count":2}],[0,1,0,0,0]])");
    enterGame();
    tap("btn_gift");
    EXPECT_EQ(text("lbl_total"), "80");
    EXPECT_EQ(rows("scv_list"), 15);
    EXPECT_EQ(texts("scv_list/#4"),
              (Texts{"+15", "Einkaufsbummel[Aktivität+15]", "Kaufe Waren im Shop.(2/3)", "Voran"}));
    EXPECT_EQ(text("scv_list/#14/pnl_info2"), "Hole dein Tagesgeschenk ab.");
    EXPECT_TRUE(shown("scv_list/#15/lbl_info") && !shown("scv_list/#15/btn_go"));

    // A touch that has begun but not ended shows what the chest holds. The complete tap then hides
    // the text again and claims nothing, as 80 points do not reach the chest for 100.
    widget("img_gift_3").deliver({engine::Touch::Phase::Began, {}});
    EXPECT_EQ(text("pnl_info"), "100Aktivitätspaket\nEdelsteine*20\nScherben*100\n");
    tap("img_gift_3");
    EXPECT_FALSE(shown("pnl_info"));
    tap("img_gift_1");
    EXPECT_EQ(toasts(), Texts{"Du erhälst: Staub*2"});
    // The flags in the reply replace the old ones, so a claimed chest stops taking touches.
    EXPECT_FALSE(widget("img_gift_1").touchable());
    EXPECT_EQ(image("img_gift_2"), "res/ui/images/img_359.png");
    tap("btn_getgift");
    // A chest is claimed by its points, and btn_getgift sends 0 in their place.
    EXPECT_EQ(server.sent("getTaskGiftAll"), (Texts{"[50]", "[0]"}));
}

TEST_F(Gifts, OrdersDescribesAndClaimsGifts) {
    enterGame();
    // The order of the reply is not the order on show, so the names are chosen to read "abc" when
    // the sorting is right. The name "100%s" has to appear as it is and not be taken as a format.
    // Item 0 is skipped, and item 6 with an object as its count is a piece of equipment.
    server.on("getGiftInfoNew", R"([1,[{"gid":60001},{"gid":90000,"name":"c"},{"gid":200001,"name":"b"},
        {"gid":80001,"stat":1},{"gid":10001,"name":"a"},{"gid":5,"stat":1,"name":"100%s","pindex":"../../x","gift":[
        {"itemid":0,"count":1},{"itemid":10,"count":4},{"itemid":6,"count":{"eid":14018,"pcount":3,"sock":2}}]}],0,12])");
    // The new gift list sits inside the reply to the claim, with a status of its own.
    server.on("getGiftNew", fmt::format(R"([1,[{{"itemid":6,"count":{}}}],[1,[{{"gid":10001,"name":"a"}}]]])",
                                        piece(9, R"({"advp":1,"lv":3})")));
    tap("btn_gift");
    tap("btn_grow");
    EXPECT_EQ(texts("scv_list/#1"), (Texts{"100%s", "Staub*4  Lv.70 Sockel: 2 Lila Ring ", "Abholen"}));
    EXPECT_EQ(text("scv_list/#2/pnl_info1") + text("scv_list/#3/pnl_info1") + text("scv_list/#4/pnl_info1"), "abc");
    EXPECT_EQ(user().paygift + user().mooncard, 12);
    tap("scv_list/#5");
    EXPECT_EQ(server.sent("getTradeCodeNew"), Texts{R"(["local",2,15,300])"});

    // The third tab has no rows of its own, so the gifts stay in use.
    tap("btn_act");
    tap("scv_list/#1/btn_get");
    const Texts said = toasts();
    // Compares the first two toasts and lets more follow. There must be at least two, or the range
    // would run past the end.
    EXPECT_EQ(Texts(said.begin(), said.begin() + 2), (Texts{"Beansprucht", "Du erhälst: Lv.1  Artefakt Haupt-H "}));
    EXPECT_EQ(server.sent("getGiftNew"), Texts{"[5]"});
    EXPECT_EQ(rows("scv_list"), 1);
    EXPECT_TRUE(user().findEquip(9));
    allowMissingFiles();
}

TEST_F(Gifts, DrawsOnlyTheNewestReplyOfTheTabOnShowButCreditsEveryClaim) {
    enterGame();
    for (const char* command : {"getUserTask", "getGiftInfoNew", "getGiftNew"}) server.hold(command);
    tap("btn_gift");
    // Leaves two gift requests outstanding, one from each visit to the tab.
    for (const char* tab : {"btn_grow", "btn_daily", "btn_grow"}) tap(tab);
    // The newer request is answered first. The older reply and the task list then arrive late and
    // must not replace "neu".
    answer("getGiftInfoNew", R"([1,[{"gid":1,"stat":1,"pindex":1,"name":"neu"}]])", 1);
    answer("getGiftInfoNew", R"([1,[{"gid":1,"pindex":1,"name":"alt"},{"gid":2,"pindex":1}]])");
    answer("getUserTask", "[1,[],[]]");
    EXPECT_EQ(texts("scv_list"), (Texts{"neu", "Abholen"}));

    tap("scv_list/#1/btn_get");
    // The claim is answered after its tab was left. The dust is still credited, but the gift list
    // must not be drawn over the task tab.
    tap("btn_daily");
    answer("getGiftNew", R"([1,[{"itemid":10,"count":2}],[1,[{"gid":2,"pindex":1}]]])");
    EXPECT_EQ(rows("scv_list"), 0);
    EXPECT_EQ(user().getItemCount(kItemDust), 2);
}

TEST_F(Gifts, RedeemsACodeAsTypedOrPasted) {
    enterGame();
    tap("btn_gift");
    tap("btn_cdk");
    server.on("getCdKeyGift", R"([0,"Ungültig"])");
    // The spaces are sent with the code, as typed.
    type("pnl_message", " a ");
    tap("btn_yes");
    EXPECT_TRUE(isOpen("CDkey"));
    // The field takes 20 characters, so the X at the end is lost. Pasting replaces the refused
    // code, which was still in the field.
    bridge.clipboard = "12345678901234567890X";
    tap("btn_paste");
    server.on("getCdKeyGift", R"([1,{"itemid":10,"count":3}])");
    tap("btn_yes");
    EXPECT_FALSE(isOpen("CDkey"));
    EXPECT_EQ(server.sent("getCdKeyGift"), (Texts{R"(["local"," a "])", R"(["local","12345678901234567890"])"}));
    EXPECT_EQ(toasts(), (Texts{"Ungültig", "Beansprucht! Staub*3"}));
}

TEST_F(Gifts, AGateKeepsTheDialogOpenExceptTheGuilds) {
    // Each value lies just below a gate: 999 power against 1000 and level 11 against the 12 of the
    // guild.
    setUinfo(R"({"ulv":11,"zhanli":999})");
    server.on("getUserTask", "[1,[],[]]");
    server.on("getSysPvtOpen", "[1,3]");
    enterGame();
    tap("btn_gift");
    const std::pair<TaskId, const char*> gates[] = {
        {kTaskArena, "1000+ Kraft benötigt."},     {kTaskTeamBattle, "1.500+ Kraft benötigt."},
        {kTaskTower, "Freischaltung bei Lv40"},    {kTaskRunes, "Wird auf Level 50 freigeschaltet."},
        {kTaskElements, "Freischaltung bei Lv20"}, {kTaskClubDonation, "Freischaltung bei Lv12"}};
    // The guild's refusal closes the dialog, so that task has to come last or the next row could
    // not be tapped.
    for (const auto& [task, refusal] : gates) {
        tap(taskRow(task));
        EXPECT_EQ(toasts(), Texts{refusal});
        EXPECT_EQ(isOpen("Gift"), task != kTaskClubDonation);
    }
}

TEST_F(Gifts, VipPagesListWhatEachLevelAdds) {
    setUinfo(R"({"vip":0,"vippay":25})");
    enterGame();
    tap("bmf_vip");
    tap("btn_prev");
    // 25 are paid and 15 are missing, so VIP 1 starts at 40. The tap on btn_prev has led to the
    // page of level 0.
    EXPECT_EQ(text("pnl_info1"), "Kaufen  15Edelst. mehr zu werden VIP1");
    EXPECT_EQ(text("pnl_info2"),
              "Kaufen 0 Edelsteine und du kannst diese Privilegien sofort bekommen: \n"
              "Schnellkampf-Käufe pro Tag: 1\nGoldkäufe pro Tag: 2\nNormale Forschung 3\n");

    Table<VipRow>& levels = get<ConfigData>().cfg_vip;
    // Level 5 becomes a copy of level 4 apart from its price, so it raises nothing. The page then
    // refers to VIP 4 for the privileges, yet the line on tower resets is listed all the same.
    VipRow same = levels.at(4);
    same.pay = 7;
    levels.put(5, same);
    for (int step = 0; step < 5; ++step) tap("btn_next");
    EXPECT_EQ(text("lbl_vip") + text("pnl_info2"),
              "VIP 5 PrivilegienKaufen 7 Edelsteine und du kannst diese Privilegien sofort bekommen: \n"
              "Alle Privilegien von VIP4.\nHimmelsturmzurücksetzungen pro Tag: 1 mal.\n");
    tap("btn_charge");
    EXPECT_EQ(dialogs(), Texts{"Charge"});
}

using TaskPlay = PlayTest;

TEST_F(TaskPlay, EveryTaskButtonArrivesWhereItShould) {
    struct Destination {
        TaskId task;
        const char* screen;
        Texts dialogs;
    };
    // The dialogs are named from the bottom up, since one task can open a second dialog on top of
    // the first.
    const Destination destinations[] = {{kTaskQuickBattle, "battleUI"},
                                        {kTaskShopping, "shopUI"},
                                        {kTaskBuyGold, "shopUI", {"ShopBuyCoin"}},
                                        {kTaskForge, "mainUI", {"EquipRonglian", "EquipRonglianDazao"}},
                                        {kTaskSmelt, "mainUI", {"EquipRonglian"}},
                                        {kTaskFights, "battleUI"},
                                        {kTaskBosses, "mapUI"},
                                        {kTaskArena, "pvpUI"},
                                        {kTaskTeamBattle, "gvgUI"},
                                        {kTaskTower, "SkyTower"},
                                        {kTaskRunes, "mainUI", {"SkillUpgrade"}},
                                        {kTaskElements, "mainUI", {"PowerEle"}}};
    playAs("veteran");
    for (const Destination& to : destinations) {
        tap("btn_gift");
        tap(taskRow(to.task));
        EXPECT_EQ(screen(), to.screen) << to.task;
        EXPECT_EQ(dialogs(), to.dialogs) << to.task;
        // One tap for each open dialog, from the top one down, as btn_main can be reached only
        // when they are gone.
        for (std::size_t open = to.dialogs.size(); open > 0; --open) tap("btn_close");
        tap("btn_main");
    }
}

TEST_F(TaskPlay, TheGuildTasksLeadIntoAGuildAndCountWhatIsDoneThere) {
    playAs("veteran");
    const auto follow = [this](TaskId task) {
        tap("btn_main");
        tap("btn_gift");
        tap(taskRow(task));
    };
    // The character is in no guild yet, so the task leads to the list of guilds. After joining,
    // the same button opens the donation.
    follow(kTaskClubDonation);
    EXPECT_EQ(screen(), "clubUI");
    tap("item_list/#1/btn_join");
    tap("btn_yes");
    follow(kTaskClubDonation);
    EXPECT_EQ(dialogs(), Texts{"ClubDonate"});
    tap("btn_close");
    follow(kTaskClubCheckIn);
    tap("btn_sign");
    tap("btn_main");
    tap("btn_gift");
    // The check-in now counts as finished, which has moved its row to the end of the list.
    EXPECT_EQ(text("scv_list/#15/pnl_info1"), "Gildenappell[Aktivität+10]");
}

}  // namespace
}  // namespace game
