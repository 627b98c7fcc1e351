#include "Model/ClubState.h"
#include "Model/LeagueWar.h"
#include "UI/Dialog/League/InfluenceChoose.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

constexpr const char* kWon = "res/ui/images/img_301.png";
constexpr const char* kHeldMap =
    R"({"enabled":1,"mname":"Pass","gid":"1002","gold1001":25000,"gold1002":1,"nextts":100,"buff":15})";

class League : public GameTest {
protected:
    void SetUp() override { enterGame(); }

    void visit(const std::string& map = kHeldMap, const std::string& standing = R"({"cid":"7","state":1000})",
               const std::string& rate = R"("state":"3",)") {
        server.on("getMyGroupInfo", R"([1,{"gid":1001,"gname":"Osten","gold":10000,)" + rate + R"("notice":"Alt",
            "unamea":"Anna","ulva":80,"ujoba":1,"usexa":2,"cnamea":"Adler","clva":8,"cida":7,
            "unameb":"Bodo","ulvb":70,"ujobb":2,"usexb":1,"cnameb":"Biber","clvb":5,"cidb":"9"},)" +
                                        map + R"(,[
            {"uid":10001,"uname":"Sigrun","ulv":60,"zhanli":900,"ujob":1,"sex":2,"gid":1003},
            {"uid":1001,"uname":"Wache","ulv":50,"zhanli":500,"ujob":3,"sex":1,"gid":1002}],)" +
                                        standing + "]");
        switchTo("mainUI");
        tap("btn_grp");
    }
    void openTrial(const std::string& reply) {
        if (!dialogs().empty()) tap("btn_close");
        server.on("getBattleInfo", reply);
        tap("btn_grpBattle");
    }
};

TEST(LeagueRules, RespawnsAreFreeByVipLevelAndThenRise) {
    const Int cases[][3]{{0, 0, 0},    {0, 1, 30}, {0, 5, 100}, {0, 8, 250},
                         {0, 20, 250}, {13, 3, 0}, {13, 4, 30}, {16, 0, 30}};
    for (const auto& [vip, taken, gems] : cases) EXPECT_EQ(respawnPrice(vip, taken), gems) << vip << " " << taken;
}

TEST_F(League, EachVisitDrawsTheMapAnew) {
    visit();
    EXPECT_EQ(text("lb_income_in"), "10000");
    EXPECT_EQ(text("lb_money"), "2 (10k)");
    EXPECT_EQ(text("lb_map"), "Pass(Bund) ");
    EXPECT_EQ(text("lb_attack"), "Sigrun Lv.60");
    tap("img_defend");
    EXPECT_EQ(toasts(), Texts{"NPC hier. Bitte klicke nicht auf mich."});
    tap("btn_viewer");
    EXPECT_EQ((Texts{image("img_1"), image("img_2"), image("img_3")}),
              (Texts{"res/ui/images/img_289.png", "res/ui/images/img_288.png", "res/ui/images/img_290.png"}));
    EXPECT_EQ(texts("list_defend"), (Texts{"Wache Lv.50", "Power: 500"}));
    tap("btn_close");

    visit(R"({"enabled":1,"gid":0,"gname":"Wolf","glv":9,"temphp":77,"mid":4})");
    EXPECT_EQ(image("img_defend"), "res/monster/10004.png");
    EXPECT_EQ(text("lb_fightD"), "HP übrig: 77");
    EXPECT_FALSE(widget("img_defend").touchable());
    EXPECT_FALSE(shown("img_fightD"));

    visit(R"({"enabled":1,"gid":1001})");
    EXPECT_EQ(image("img_defend"), "res/hero/em_01.png");
    EXPECT_FALSE(shown("img_fightstate"));
    server.hold("getPvpDetail");
    tap("img_attack");
    EXPECT_EQ(server.sent("getPvpDetail"), Texts{"[10001]"});
    tap("btn_close");

    visit(R"({"enabled":1,"gid":1003,"isover":0})");
    EXPECT_FALSE(shown("pnl_live"));
    EXPECT_EQ(text("lb_grpName"), "Rat");
}

TEST_F(League, ARespawnGivesALifeAndLeavesTheCountdownRunning) {
    visit();
    EXPECT_EQ(text("lb_state"), "Getötet");
    wait(10);
    const std::string time = text("text_time");
    server.on("setGroupMapState", "[1,0]");
    tap("btn_restart");
    EXPECT_EQ(alert(), "Wiederbelebungspunkt: Bist Du sicher gratis zu respawnen?");
    tap("btn_yes");
    EXPECT_EQ(toasts(), Texts{"Du hast 0 Edelsteine ausgegeben um zu respawnen."});
    EXPECT_EQ(text("text_time"), time);

    server.on("setGroupMapState", "[1,30]");
    tap("btn_restart");
    EXPECT_EQ(alert(), "Wiederbelebungspunkt: Gebe 30 Edelsteine aus um zu respawnen, bist Du sicher?");
    tap("btn_yes");
    EXPECT_EQ(toasts(), Texts{"Du hast  30 Edelsteine benutzt um zu respawnen."});
    EXPECT_EQ(text("lb_state"), "Überleben(2time)");
    EXPECT_EQ(user().ug, 5000);
    wait(95);
    EXPECT_EQ(text("text_time"), "00:00:00");
    EXPECT_EQ(image("img_time"), "res/ui/images/img_293.png");
}

TEST_F(League, TheLeaderTrialKeepsTheOldLeaderOnTheLeft) {
    visit();
    openTrial(R"([1,{"isover":1,"bount":2,"result1":"1","result2":"1"},2])");
    EXPECT_EQ(text("list_battle/#2/lb_1"), "BodoLv.70");
    EXPECT_EQ(text("list_battle/#3/lb_info"), "Runde 3: Der Entscheider ([Adler] Gilde, HP und ATK Bonus: 10%)");
    EXPECT_EQ(image("list_battle/#3/img_state2"), kWon);

    openTrial(R"([1,{"isover":1,"bount":3,"result1":"0","result2":"1","result3":"0"},2])");
    EXPECT_EQ(text("list_battle/#1/lb_1"), "AdlerLv.8");
    EXPECT_EQ(text("list_battle/#3/lb_info"), "Runde 3: Der Entscheider ([Biber] Gilde, HP und ATK Bonus: 10%)");
    EXPECT_EQ(image("list_battle/#3/img_state1"), kWon);

    openTrial(R"([1,{"bount":1},2])");
    EXPECT_EQ(text("list_battle/#2/lb_state"), "Kämpfend...");
    EXPECT_EQ(text("list_battle/#3/lb_state"), "Auf Kampf warten...");
    EXPECT_EQ(text("list_battle/#3/lb_info"), "Runde 3: Der Entscheider");

    for (const char* reply : {"[1,null,2]", R"([2,[{"name":"A"}],2])", R"([0,"Alles friedlich heute"])"}) {
        openTrial(reply);
        EXPECT_EQ(toasts(), Texts{"Alles friedlich heute"});
        EXPECT_EQ(dialogs(), Texts{});
    }
}

TEST_F(League, TheDeputyTrialRunsWhileMoreThanTwoWait) {
    visit();
    const auto guild = [](const char* name, int isover, int ts) {
        return fmt::format(R"({{"name":"{}","isover":{},"ts":{},"ujob":1,"sex":1}})", name, isover, ts);
    };
    const std::string three = guild("C", 0, 3) + "," + guild("A", 0, 1) + "," + guild("X", 1, 1);
    openTrial("[2,[" + three + "," + guild("B", 0, 2) + "," + guild("Y", 2, 5) + "],2]");
    EXPECT_EQ((Texts{text("lb_ready"), text("lb_1"), text("lb_2")}), (Texts{"Läuft...", "A", "B"}));
    EXPECT_EQ(texts("list_fail"), (Texts{"Y", "X"}));

    openTrial("[2,[" + three + "],2]");
    EXPECT_EQ((Texts{text("lb_ready"), text("lb_1")}), (Texts{"Geschlossen", "X"}));
    EXPECT_FALSE(shown("pnl_side2"));
    EXPECT_EQ(rows("list_fail"), 0);
}

TEST_F(League, EachSignUpHasItsOwnFeeAndList) {
    visit();
    openTrial(R"([2,[{"cid":9,"name":"Biber"},{"cid":3,"name":"Dachs"}],1,60])");
    EXPECT_EQ(texts("list_attack"), Texts{"Dachs "});
    server.on("setCidbSign", R"([1,[{"cid":9,"name":"Biber"}]])");
    tap("btn_sign");
    tap("btn_yes");
    EXPECT_EQ(texts("list_attack"), Texts{"Biber "});
    EXPECT_EQ(user().ug, 4800);

    openTrial("[1,{},1,60]");
    for (const char* reply : {R"([0,"Nein"])", "[1]"}) {
        EXPECT_EQ(rows("list_attack"), 0);
        server.on("setCidaSign", reply);
        tap("btn_sign");
        tap("btn_yes");
    }
    EXPECT_EQ(rows("list_attack"), 1);
    EXPECT_EQ(user().ug, 4300);
}

TEST_F(League, TheBonusDependsOnRateAndGuild) {
    visit();
    tap("btn_gift");
    EXPECT_EQ(text("lb_otherGift"), "Extra Bonus für die führende Gilde: Gold*300000, Essenz*30");
    server.on("getGroupCoin", "[1,450000,45]");
    tap("btn_gift");
    EXPECT_EQ(toasts(), (Texts{"Du erhälst: Gold*450000", "Du erhälst: Essenz*45"}));
    tap("btn_close");

    visit(kHeldMap, R"({"cid":9})", "");
    tap("btn_gift");
    EXPECT_EQ(text("lb_otherGift"), "Extra Bonus für die Gilde des stellvertretenden Anführers: Gold * 0, Essenz * 0");
    tap("btn_gift");
    EXPECT_EQ(toasts(), Texts{"Die Wirtschaft ist schlecht. Kein Anspruch auf einen Bonus"});
}

TEST_F(League, OnlyTheLeaderEditsTheNotice) {
    for (const char* standing : {R"({"cid":7,"state":100})", R"({"cid":9,"state":1000})"}) {
        visit(kHeldMap, standing);
        tap("btn_grpInfo");
        tap("btn_notice");
        EXPECT_EQ(toasts(), Texts{"Nur Kommandeur Gildenanführer"});
        tap("btn_close");
    }
    visit();
    server.on("setGroupState", "[1]");
    server.on("setGroupNote", "[1]");
    tap("btn_grpInfo");
    tap("cb_2");
    tap("btn_state");
    EXPECT_EQ(server.sent("setGroupState"), Texts{"[2]"});
    tap("btn_notice");
    for (const std::string& notice : {std::string(359, 'x') + "ä", std::string(360, 'x')}) {
        type("text_notice", notice);
        tap("btn_save");
    }
    EXPECT_EQ(toasts(), (Texts{"Aktualisiert", "Du hast zu viele Buchstaben eingegeben.", "Verändert"}));
    EXPECT_EQ(text("lb_message"), std::string(360, 'x'));
    EXPECT_EQ(image("cb_3"), "res/ui/skin/check_on.png");
}

TEST_F(League, LeaguesAreRankedByTheirMaps) {
    visit();
    server.on("getGroupInfo", R"([1,[{"gid":1001,"maps":"5"},{"gid":1002,"maps":"12"},{"gid":1003}]])");
    tap("btn_grpmv");
    EXPECT_EQ(text("list_Influence/#1/lb_mapCount"), "12");
    EXPECT_EQ(text("list_Influence/#3/lb_mapCount"), "0");
}

TEST_F(League, TheChosenLeagueIsStoredAlsoAfterClosing) {
    get<ClubState>().myclub.emplace();
    server.hold("selectGroup");
    get<InfluenceChoose>().showDialog<InfluenceChoose>(7);
    tap("btn_Influence2");
    EXPECT_EQ(alert(), "Liga: Bist Du sicher, Du willst beitreten Bund?");
    tap("btn_yes");
    tap("btn_close");
    answer("selectGroup", "[1]");
    EXPECT_EQ(server.sent("selectGroup"), Texts{"[7,1002]"});
    EXPECT_EQ(get<ClubState>().myclub->gid, 1002);
}

}  // namespace
}  // namespace game
