/*
 * Tests the arena screen, first against scripted replies and then in a played game with real
 * fights. The scripted tests set the list and the cooldown before entering, tap their way to the
 * screen, and compare its labels, toasts and requests with those replies. The played test compares
 * the user's holdings before and after a win.
 */
#include "tests/support/GameTest.h"
#include "tests/support/PlayTest.h"

namespace game {
namespace {

class Arena : public GameTest {
protected:
    // The cooldown is in seconds. Both replies must be scripted before the last tap, which opens
    // the screen and requests them.
    void enterArena(Int cooldown) {
        server.on("getpvp", R"([1,[
            {"uid":10001,"uname":"Sigrun","ulv":9,"ujob":2,"sex":2,"gid":1002,"cname":"Wölfe","index":4,"zhanli":900,
             "awards":[{"itemid":7,"count":50},{"itemid":0,"count":1},{"itemid":1,"count":0}]},
            {"uid":1001,"uname":"Udo","ulv":6,"ujob":1,"sex":1,"cname":"Wache","index":5,"zhanli":800}],
            {"index":7,"pkleft":0,"awards":[{"itemid":2,"count":3}]}])");
        server.on("getMyPktime", fmt::format(R"([1,{{"pkleft":{}}}])", cooldown));
        enterGame();
        tap("btn_pk");
    }
};

TEST_F(Arena, ShowsRanksAndKeepsTheListBetweenShowings) {
    enterArena(0);
    EXPECT_EQ(text("pnl_info"), " Lv.50 Held\n  Rang7 Macht: 5000\n Belohnungen: Edelsteine*3");
    // The awards with item 0 and with a count of 0 leave no trace in the text.
    EXPECT_EQ(text("pvp_list/#1/pnl_info1"), "Sigrun[Wölfe]\nRang: 4 Macht: 900\nBelohnung:  Ehre*50 Ruf*50");
    EXPECT_EQ(image("pvp_list/#1/img_grp"), "res/ui/images/img_289.png");
    EXPECT_EQ(text("pvp_list/#2/pnl_info1"), "Udo[NPC]\nRang: 5 Macht: 800\nBelohnung: ");
    EXPECT_FALSE(shown("pvp_list/#2/img_grp"));
    tap("pvp_list/#2/img_icon");

    switchTo("pvpUI");
    // The second showing asks for the cooldown again but not for the list.
    EXPECT_EQ(server.sentNames(), (Texts{"getpvp", "getMyPktime", "getMyPktime"}));
    server.on("getpvp", R"([0,"Geschlossen"])");
    tap("btn_refresh");
    EXPECT_EQ(toasts(), (Texts{"NPC hier. Bitte klicke nicht auf mich.", "Geschlossen"}));
    // A refused refresh must not clear the rows already on show.
    EXPECT_EQ(rows("pvp_list"), 2);
}

TEST_F(Arena, CooldownBlocksAttacksUntilItIsSkipped) {
    enterArena(300);
    wait(1.1);
    // After 1.1 of the 300 seconds, 299 are left, which is 4 minutes and 59 seconds.
    EXPECT_EQ(text("lbl_times"), "CD: 4M 59S");
    tap("pvp_list/#1/btn_attack");
    EXPECT_EQ(toasts(), Texts{"Herausforderung CD"});

    server.on("cleanMyPktime", "[1]");
    tap("btn_buy");
    EXPECT_EQ(alert(), "CD überspringen: 50 Edelsteine ausgeben um CD zu überspringen?");
    tap("btn_yes");
    wait(1);
    // With the cooldown gone, the same label counts challenges and the same button sells more of
    // them.
    EXPECT_EQ(text("lbl_times"), "Übrige Herausforderungen:5");
    EXPECT_EQ(text("btn_buy"), "Hol mehr");
}

TEST_F(Arena, OnlyAChallengeBoughtForAnOpponentStartsAFight) {
    setUinfo(R"({"pvp":0})");
    enterArena(0);
    server.on("buyPvp", R"([0,"Zu teuer"])");
    tap("pvp_list/#1/btn_attack");
    EXPECT_EQ(alert(), "Herausforderungen kaufen: Investiere 50 Edelsteine für eine weitere Chance.");
    tap("btn_yes");
    EXPECT_EQ(toasts(), Texts{"Zu teuer"});

    server.on("buyPvp", "[1," + uinfo(R"({"pvp":1,"ug":4950})") + "]");
    // This purchase starts from the button and not from an opponent, so it must stay on the
    // screen. It also shows that the opponent of the refused purchase above was forgotten.
    tap("btn_buy");
    tap("btn_yes");
    EXPECT_EQ(text("lbl_times"), "Übrige Herausforderungen:1");
    EXPECT_EQ(user().ug, 4950);
    EXPECT_EQ(screen(), "pvpUI");

    // Back to no challenges, so that the attack has to buy one first; the buyPvp reply scripted
    // above still holds.
    user().pvp = 0;
    tap("pvp_list/#2/btn_attack");
    tap("btn_yes");
    EXPECT_EQ(screen(), "battleUI");
    EXPECT_EQ(text("lbl_state"), "Nächste Herausforderung Udo ...");
}

using ArenaPlay = PlayTest;

TEST_F(ArenaPlay, AWinTakesTheOpponentsRankAndPaysHonor) {
    playAs("veteran");
    // Taken before the fight, since winning changes all three values.
    const Int honor = user().getItemCount(kItemHonor);
    const Int challenges = user().pvp;
    tap("btn_pk");
    const Int rank = user().userPvpList.front().index;
    tap("pvp_list/#1/btn_attack");
    stopFights();
    wait(90);

    switchTo("pvpUI");
    // The space after the number matters: without it, a rank of 4 would also match 40.
    EXPECT_NE(text("pnl_info").find(fmt::format("Rang{} ", rank)), std::string::npos) << text("pnl_info");
    EXPECT_GT(user().getItemCount(kItemHonor), honor);
    EXPECT_EQ(user().pvp, challenges - 1);
    expectHoldingsMatchLedger();
}

}  // namespace
}  // namespace game
