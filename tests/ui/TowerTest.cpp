/*
 * Drives the tower, the battle statistics and settings, and the friend duel through taps, and
 * checks labels, toasts and sent requests. Replies are set before the taps that need them, as
 * opening a screen sends its requests at once. A held command stays unanswered until answer()
 * delivers its reply, so a test can act in between. toasts() returns only what has come up since
 * its last call.
 */
#include "Model/ConfigData.h"
#include "UI/Battle/BattleUI.h"
#include "UI/Battle/Map.h"
#include "UI/Dialog/Battle/PvfResult.h"
#include "tests/support/GameTest.h"
#include "tests/support/PlayTest.h"

namespace game {
namespace {

constexpr const char* kDuelSides = R"([[{"name":"Alt","lv":50,"hp":90,"job":1,"sex":1}],
                                       [{"name":"Mira","lv":48,"hp":60,"job":3,"sex":2,"picindex":1}]])";

/// A fight of one blow and a buff, with further fields.
std::string fightReply(const std::string& fields) {
    // Doubled braces come out single. The fields must not be empty, since a comma follows them. In
    // the blow 10 is Alt, 20 is Mira and the last number the damage: 60, all the hp Mira has. The
    // leading 1 of the log lets the first side win.
    return fmt::format(R"([1,{{{},"log":[1,{},[[{{"log":["1,10,1,20,1,60","1001,20,104,2,0,0"]}}]]]}}])", fields,
                       kDuelSides);
}

class Tower : public GameTest {
protected:
    /// From the hub, with two difficulties open.
    void visit(const std::string& record) {
        server.on("getSysPvtOpen", R"([1,2,"Bald"])");
        server.on("getPvtRank", R"([1,[{"tid":"2004","uname":"Mira"}]])");
        server.on("getMyPvtInfo", "[1," + record + "]");
        tap("btn_main");
        tap("btn_sky");
    }
};

// A floor id holds the difficulty in its thousands: 2004 is floor 4 of Schwer. The screen starts
// there and not at 3001, because getSysPvtOpen opens only two difficulties.
TEST_F(Tower, ShowsTheHardestOpenFloorAndWhatEachFloorAllows) {
    enterGame();
    visit(R"({"pvtleft":-1,"maxtid1":1014,"maxtid2":2004,"maxtid3":3001,"tids":"2003"})");
    EXPECT_EQ(text("lbl_flood") + text("lbl_name"), "Schwer 4/FMira");
    EXPECT_TRUE(shown("btn_began") && shown("Img_lock3") && !shown("Img_lock2"));
    // Floor 5 lies beyond maxtid2. Two steps back from it is 2003, which tids lists as used up
    // today.
    tap("btn_right");
    EXPECT_EQ(text("lbl_over"), "Besiege erst den vorherigen Boss.");
    tap("btn_left");
    tap("btn_left");
    EXPECT_EQ(text("lbl_over"), "Keine weiteren Chancen heute");
    EXPECT_FALSE(shown("btn_began"));

    // The locked difficulty only leaves a toast. Difficulty 1 stops at floor 13 although the
    // record says 1014, and has no way further right.
    tap("btn_difficulty_3");
    tap("btn_difficulty_1");
    EXPECT_EQ(text("lbl_flood") + text("lbl_award"), "Normal 13/F Essenz, Juweltasche, Artefaktstück");
    EXPECT_FALSE(shown("btn_right"));
    // With 2000 no floor of difficulty 2 is open, so the tap leaves the screen on difficulty 1.
    visit(R"({"pvtleft":-1,"maxtid1":1013,"maxtid2":2000})");
    tap("btn_difficulty_2");
    EXPECT_EQ(text("lbl_flood"), "Normal 13/F");
    user().ulv = 39;
    visit("{}");
    EXPECT_EQ(toasts(), (Texts{"Bald", "Versperrt", "Freischaltung bei Lv40"}));
    EXPECT_EQ(screen(), "mainUI");
}

TEST_F(Tower, WaitsForItsRecordAndSellsTheEndOfACooldown) {
    enterGame();
    server.on("getSysPvtOpen", "[1,3]");
    server.hold("getMyPvtInfo");
    tap("btn_sky");
    for (const char* button : {"btn_began", "btn_saodang", "btn_difficulty_2"}) tap(button);
    EXPECT_EQ(server.sentNames(), (Texts{"getSysPvtOpen", "getPvtRank", "getMyPvtInfo"}));
    EXPECT_EQ(screen(), "SkyTower");

    answer("getMyPvtInfo", R"([1,{"pvtleft":300,"maxtid1":1001}])");
    wait(1.1);
    EXPECT_EQ(text("lbl_time"), "00:05:00");
    server.on("cleanMyPvttime", "[1]");
    // The gems are checked only after the question: 19 is one too few and costs nothing, 25 leaves
    // 25 - 20 = 5 and ends the cooldown.
    for (const Int gems : {19, 25}) {
        user().ug = gems;
        tap("btn_began");
        EXPECT_EQ(alert(), "Bestätigen: 20 Edelsteine für das Überspringen von CD aufwenden, fortfahren?");
        tap("btn_yes");
    }
    EXPECT_EQ(toasts(), (Texts{"Mehr Edelsteine benötigt.", "Edelsteine - 20 ", "Zurücksetzung"}));
    EXPECT_EQ(user().ug, 5);
    tap("btn_began");
    EXPECT_EQ(text("lbl_state"), "Nächste Herausforderung: Himmelsturm Steinwächter");
}

TEST_F(Tower, PricesAndReportsASweep) {
    setUinfo(R"({"vip":0})");
    enterGame();
    // Both floors in tids mean nothing is left today. With only 1001 there, the newest floor 1002
    // remains, but a sweep can't take it.
    for (const char* tids : {"1001,1002", "1001"}) {
        visit(fmt::format(R"({{"maxtid1":1002,"tids":"{}"}})", tids));
        tap("btn_saodang");
    }
    EXPECT_EQ(toasts(), (Texts{"Heute alle Bosse herausgefordert.", "Für den Durchlauf ist kein Boss verfügbar"}));

    visit(R"({"maxtid1":1013,"maxtid2":2005,"tids":""})");
    // Zero amounts such as s1 and the unknown item 999999 add no text to the report.
    server.on("pvtQuickAll", R"([1,{"msg":"Fertig","log":[{"tid":2001,"exp":7,"coin":8,"s1":0,"ug":9,
        "equip":[[2,1,30,2]],"item":[{"itemid":10,"count":3},{"itemid":999999,"count":1}]}]}])");
    tap("btn_saodang");
    EXPECT_EQ(alert(),
              "Himmelsturm Sweep: Sweep alle Bosse kostet 300 Edelsteine, bist Du sicher, dass Du das willst?");
    tap("btn_yes");
    wait(3);
    EXPECT_EQ(text("sv_report"),
              "Säuberung läuft, bitte etwas Geduld haben...\nErledigtSchwer Steinwächter\n"
              "Du erhälst: Erf+7Gold+8Edelstein+9\nVerkaufen Grün Ausrüstung,Du erhälst: Gold*30,Du erhälst: Essenz*2\n"
              "Du erhälst: Staub*3  \n \nFertigso easy~\n");
    EXPECT_EQ(user().getItemCount(kItemDust), 3);
}

using TowerPlay = PlayTest;

TEST_F(TowerPlay, ClimbsSweepsAndResets) {
    playAs("veteran");
    ledger().states["tower"] = 1;
    tap("btn_sky");
    tap("btn_began");
    // Opening the tower sends the first getMyPvtInfo. The cap lets the test fail rather than hang
    // without a second.
    for (int second = 0; second < 200 && server.sent("getMyPvtInfo").size() < 2; ++second) wait(1);
    stopFights();
    tap("btn_main");
    tap("btn_sky");
    EXPECT_EQ(text("lbl_flood") + text("lbl_over"), "Normal 2/FKeine weiteren Chancen heute");

    // The newest floor counts as challenged once it has been lost often enough.
    ledger().dailyStates["tower"].set("tids", "1002,1003");
    tap("btn_saodang");
    wait(1);
    tap("btn_close");
    tap("btn_reset");
    EXPECT_TRUE(shown("btn_began") && shown("btn_saodang") && !shown("btn_reset"));
    expectHoldingsMatchLedger();
}

using BattleDialogs = GameTest;

TEST_F(BattleDialogs, StatisticsShowTheirTrendUntilTheMapChanges) {
    enterGame();
    switchTo("battleUI");
    const auto fightWith = [this](const std::string& figures) {
        answer("pve", fightReply(R"("stat":)" + figures));
        wait(6);
    };
    fightWith("[85,120,900,0,1]");
    tap("btn_battle_statistics");
    EXPECT_EQ(text("lbl_battle_win_rate") + text("lbl_battle_avg_time"), "85%30S/Kämpfen");
    EXPECT_TRUE(text("lbl_lvup").ends_with(" mehr Exp. \nLeveling Zeit unberechenbar."));
    // Colours compare with the fight before: win rate 85 to 80 red, coins 900 to 901 green,
    // unchanged experience white. The time is 3600 / 120 = 30 seconds at first; 0 fights give
    // dashes, not a division by zero.
    fightWith("[80,0,901,0,1]");
    EXPECT_EQ(text("lbl_battle_avg_time"), "---");
    EXPECT_EQ(color("lbl_battle_win_rate"), UICommon::Red);
    EXPECT_EQ(color("lbl_battle_coin"), UICommon::Green);
    EXPECT_EQ(color("lbl_battle_exp"), UICommon::White);

    // A move drops the old figures, so the next win rate of 90 stays white instead of being
    // compared with the 80 before.
    get<Map>().moveTo(1);
    EXPECT_EQ(text("lbl_battle_coin") + text("lbl_lvup"), "-----");
    fightWith("[90,1,1,1,1]");
    EXPECT_EQ(color("lbl_battle_win_rate"), UICommon::White);
    tap("lbl_lvup");
    EXPECT_FALSE(shown("lbl_lvup"));
}

TEST_F(BattleDialogs, SettingsKeepALadderAndSendOnlyChanges) {
    storage.set("disableChat", "1");
    server.on("setAutoSell", "[1]");
    enterGame();
    switchTo("battleUI");
    tap("button_battleSet");
    tap("row_job1");
    tap("btn_cancel");
    tap("button_battleSet");
    tap("btn_save");
    EXPECT_EQ(server.sent("setAutoSell"), Texts{});

    tap("button_battleSet");
    // Tapping row 4 also selects those below it; tapping row 3 then clears 3 and 4, so 2 is the
    // highest star left to sell.
    for (const char* row : {"row_equip4", "row_equip3", "row_job1", "row_chat"}) tap(row);
    EXPECT_TRUE(static_cast<CheckBox&>(widget("row_equip2/checkbox")).selected());
    EXPECT_FALSE(static_cast<CheckBox&>(widget("row_equip4/checkbox")).selected());
    tap("btn_save");
    EXPECT_EQ(server.sent("setAutoSell"), Texts{"[2]"});
    EXPECT_EQ(toasts(), Texts{"Einstellungen angewendet."});
    EXPECT_EQ(std::pair(user().sellstar, user().selljob), (std::pair<Int, Int>{2, 1}));
    EXPECT_EQ(storage.get("disableChat"), "0");
}

TEST_F(BattleDialogs, ADuelIsMailedOnceToTheFriendItWasFoughtAgainst) {
    server.hold("pvpFriend");
    server.on("mailToFriendBattleLog", "[1]");
    enterGame();
    get<BattleUI>().addPkFriend(10007, "Mira");
    answer("pve", "[2,0]");
    wait(2);
    answer("pvpFriend", fightReply(R"("type":"pvf","logid":77)"));
    // A second friend is added before the mail goes out, to show that it still reaches 10007,
    // whose duel has the log 77.
    get<BattleUI>().addPkFriend(10008, "Odo");
    wait(2);
    EXPECT_EQ(texts("sv_battlelog"),
              (Texts{"\n", "[1]Alt Verwend.  Normale Attacke gegen Mira fügt 60 Schaden hinzu", "AltSieg\n"}));
    tap("btn_mail");
    tap("btn_yes");
    tap("btn_mail");
    EXPECT_EQ(server.sent("mailToFriendBattleLog"), Texts{"[10007,77]"});
    EXPECT_EQ(toasts(), (Texts{"Gesendet", "Abschicken"}));

    // The result comes first in a stored log: 2 lets the second side win, and a fight without
    // rounds reads as timed out.
    server.on("getFriendBattleLog", fmt::format("[1,[2,{},[]]]", kDuelSides));
    get<PvfResult>().getFriendBattleLog(77);
    settle();
    EXPECT_EQ(text("lbl_result") + text("sv_battlelog"), "Mira gewinnt\nZeit ist um.\n");
    EXPECT_EQ(image("img_state_2"), "res/ui/images/img_301.png");
    tap("btn_mail");
    EXPECT_FALSE(isOpen("PvfResult"));
}

}  // namespace
}  // namespace game
