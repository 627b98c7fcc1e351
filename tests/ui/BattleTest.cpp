/*
 * Steers the battle screen by answering its requests by hand. Entering the battle leaves a fight
 * request open; a test answers it with the JSON that Fight builds, moves the simulated clock
 * through playback and rest, and then reads log blocks, bars, holdings and the commands sent. A
 * win is credited when its playback ends, and the rest after it leads to the next request, which
 * is for the queued fight if there is one. The assertions depend on exact waits, so a changed
 * duration shifts most of them.
 */
#include "Model/ConfigData.h"
#include "UI/Battle/BattleUI.h"
#include "UI/Battle/Map.h"
#include "UI/GameUI.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

constexpr const char* kFailureLine = "Ein Fehler ist während des Kampfes aufgetreten. Bitte gedulde Dich...(30)";

/// The parts of a fight's reply, as JSON.
struct Fight {
    std::string type = "pve";
    // Each inner array is a turn, and each log entry is a string of six numbers. In 1,10,1,20,1,60
    // the player (10) uses skill 1 on the enemy (20) with outcome 1, a plain hit, for 60 damage.
    // That equals the enemy's HP, so the default fight is over after one action.
    std::string turns = R"([[{"log":["1,10,1,20,1,60"]}]])";
    // 1 is a victory, 0 a defeat and 2 a retreat of the enemy. Only 1 brings rewards.
    int result = 1;
    // Spliced into the log array as several elements: experience, gold, drops, essence and gems,
    // optionally followed by items and medal experience. They have no keys, so their order
    // matters.
    std::string rewards = "0,0,{},0,0";
    // Stands between two commas in the reply, so it must hold at least one complete JSON member.
    std::string fields = R"("battletime":2)";
    std::string enemy = R"({"name":"Wolf","lv":7,"hp":60,"mp":100,"picindex":4})";

    std::string reply() const {
        // The log array is result, fighters, turns, rewards. The player's entry is fixed at 200 HP
        // and 100 MP, the base for the bars that the tests expect; the name x never shows, because
        // the log uses the character's own name.
        return fmt::format(
            R"([1,{{"type":"{}",{},"log":[{},[[{{"name":"x","lv":50,"hp":200,"mp":100}}],[{}]],{},{}]}}])", type,
            fields, result, enemy, turns, rewards);
    }
};

/// The player info is always refused, so the counters show what the client credits itself.
class BattleTest : public GameTest {
protected:
    // Holds the special fights' commands so that a test answers them itself. The refusal of
    // getUinfo has to follow enterGame, or it would already apply while the character enters.
    void enterBattle() {
        for (const char* command : {"pvp", "pvb", "pvt", "pvpFriend"}) server.hold(command);
        server.on("getMapAllInfo", "[1,[]]");
        enterGame();
        server.on("getUinfo", "[0]");
        switchTo("battleUI");
        // Small rewards stay below this limit, while a reward of 1200 crosses it and gives a
        // level-up.
        user().ulvExpMax = 1000;
        wait(0.25);
    }

    Texts blocks() { return texts("battle_log"); }
    std::string lastBlock() { return blocks().back(); }
    std::string itemName(Int id) { return get<ConfigData>().itemName(id); }

    /// Plays the fight that answers the open request, and waits for the next request.
    void fightOnce(const Fight& fight = {}, const std::string& command = "pve") {
        // The default fight takes one second for its action and four for a rest announced as 3, so
        // the next request goes out in the fifth second. A fight with more actions needs a longer
        // wait.
        answer(command, fight.reply());
        wait(5);
    }
};

TEST_F(BattleTest, PlaysAnActionASecondThenRestsAndAsksAgain) {
    enterBattle();
    // The buff that follows the first hit is applied in the same second as the hit. Its removal,
    // which leads the next log, takes a second of its own, so the 50 damage to the player is not
    // yet visible after two seconds.
    answer("pve", Fight{.turns = R"([[{"log":["1,10,1,20,1,25","1001,20,104,2,0,0"]},{"log":["1001,20,104,0,0,0",
                                      "1,20,11,10,2,50"]}],[{"log":["1,10,1,20,1,99"]}]])",
                        .fields = R"("battletime":6)"}
                      .reply());
    EXPECT_EQ(lastBlock(), "Du hast lv.7 angetroffen Wolf (HP:60)\n");
    EXPECT_EQ(text("pnl_player/lbl_name"), "Held Lv.50");
    EXPECT_EQ(text("pnl_enemy1/lbl_name"), "Lv.7 Wolf");
    EXPECT_FALSE(shown("pnl_enemy2") || shown("pnl_hire") || shown("pnl_enemy1/img_boss"));

    wait(1);
    EXPECT_EQ(lastBlock(), "[1]Held Verwend.  Normale Attacke gegen Wolf fügt 25 Schaden hinzu ");
    EXPECT_EQ(texts("pnl_enemy1/bar_hp"), (Texts{"35/60", "-25"}));
    EXPECT_EQ(text("pnl_enemy1/pnl_buff"), "[" + get<ConfigData>().cfg_buff.at(104).bname + "2]");
    wait(1);
    EXPECT_EQ(text("pnl_enemy1/pnl_buff"), "");
    EXPECT_EQ(text("pnl_player/text_hp"), "200/200");
    // By the fourth second both remaining hits have landed: the player has 200 - 50 = 150, and the
    // 99 damage against the enemy's remaining 35 stops at 0 instead of going negative.
    wait(2);
    EXPECT_EQ(text("pnl_player/text_hp"), "150/200");
    EXPECT_EQ(text("pnl_enemy1/text_hp"), "0/60");
    EXPECT_TRUE(shown("pnl_enemy1/img_dead"));
    EXPECT_EQ(image("img_stat"), "res/ui/images/img_191.png");

    // A rest announced as n lasts n + 1 seconds, because its first number stands for two of them.
    // Here 4 is seen twice, and the request leaves five seconds after the fight.
    for (const int count : {4, 4, 3, 2, 1}) {
        EXPECT_EQ(lastBlock(), fmt::format("Erholung und Suche nach Gegner...({})", count));
        EXPECT_EQ(server.sent("pve"), Texts{});
        wait(1);
    }
    EXPECT_EQ(server.sent("pve"), Texts{"[3]"});
    EXPECT_FALSE(shown("lbl_time"));
}

TEST_F(BattleTest, WritesEachKindOfAction) {
    enterBattle();
    const std::string skill = get<ConfigData>().cfg_skill.at(101).sname;
    // Pairs one action with the block it writes. The fifth number selects the wording and effect,
    // such as 2 for a critical hit, 3 for a miss and 4 for healing. The last pair repeats the line
    // before it, because an action that starts with 0 writes no block although it takes its second
    // and does its damage.
    const std::pair<std::string, std::string> cases[] = {
        {"1,10,101,20,2,5", "[1]Held Verwend. " + skill + "  gegen Wolf[BOSS] fügt 5 Schaden (kritisch)"},
        {"1,20,12,10,3,0", "[1]Wolf[BOSS] Verwend.  Normale Attacke gegen Held fügt 0 Schaden (Miss)"},
        {"1,10,101,10,4,9", "[1]Held Verwend. " + skill + " nachEr/Sie selbst und stellt wieder her 9 LP"},
        {"1,10,9,10,5,7", "[1]Held Verwend. Unbekannte Fähigkeit9nehmen7 Schaden hinzu "},
        {"1,10,1,20,6,0", "[1]Held gegen Wolf[BOSS] Verwend.  Normale Attacke"},
        {"1,10,1,10,17,3", "[1]Held Verwend.  Normale AttackeVeringerung3 MP"},
        {"1,10,1,10,7,1", "[1]Held Verwend.  Normale AttackeAntworten1 MP"},
        {"1,10,1,20,8,4",
         "[1]Held Verwend.  Normale Attacke aber es ist vom magischen Schild absorbiert und verursacht4 Schaden"},
        {"2,20,2,20,6,0", "[1]Wolf[BOSS] ist gefroren, überspringen."},
        {"504,20,0,10,1,3", "[1]Wolf[BOSS]stiehlt3 LP"},
        {"0,10,1,20,1,50", "[1]Wolf[BOSS]stiehlt3 LP"}};
    std::string actions;
    for (const auto& [action, line] : cases) actions += "\"" + action + "\",";
    // The extra action at the end keeps the fight running while the last case is checked. Without
    // it, the result and the rest would be written over the expected last block.
    answer("pve", Fight{.turns = R"([[{"log":[)" + actions + R"("0,10,0,20,6,0"]}]])",
                        .enemy = R"({"name":"Wolf","lv":7,"hp":60,"isboss":1,"picindex":4})"}
                      .reply());
    for (const auto& [action, line] : cases) {
        wait(1);
        EXPECT_EQ(lastBlock(), line) << action;
    }
    // The healing of 9 comes at full HP and is lost, then 7 and 3 are taken: 200 - 7 - 3 = 190.
    EXPECT_EQ(text("pnl_player/text_hp"), "190/200");
    // Damage absorbed by the shield and damage without a line both count: 60 - 5 - 4 - 50 = 1.
    EXPECT_EQ(text("pnl_enemy1/text_hp"), "1/60");
    // Only the turn's first skill costs mana.
    EXPECT_EQ(static_cast<LoadingBar&>(widget("pnl_player/bar_mp")).percent(),
              100 - get<ConfigData>().cfg_skill.at(101).mp - 3 + 1);
}

TEST_F(BattleTest, EveryOtherEndOfARequestIsARest) {
    enterBattle();
    // Holds the answer, the block it must produce and the announced rest. A reply with code 0
    // rests for 10 seconds; a failed transfer, text that is not JSON, an unknown code and a
    // refusal all share the rest of 30.
    const std::tuple<engine::HttpResult, std::string, int> cases[] = {
        {{true, R"([1,[0,"Müde"]])"}, "Müde, ruh dich aus…(10)", 10},
        {{true, R"([1,[2,"0"]])"}, "Offen...(0)", 0},
        {{}, "Netzwerkfehler...(30)", 30},
        {{true, "<html>"}, "Netzwerkfehler...(30)", 30},
        {{true, "[1,[7]]"}, "Netzwerkfehler...(30)", 30},
        {{true, R"([0,"kaputt"])"}, "Netzwerkfehler...(30)", 30}};
    for (const auto& [result, line, seconds] : cases) {
        // Clears the record so that the counts below belong to this case alone.
        server.forgetSent();
        server.answerWith("pve", result);
        wait(0);
        EXPECT_EQ(lastBlock(), line);
        // Checks both sides of the limit: nothing may be sent after the announced seconds, and
        // exactly one request after one more. That request stays open for the next case to answer.
        wait(seconds);
        EXPECT_EQ(server.sent("pve").size(), 0u) << line;
        wait(1);
        EXPECT_EQ(server.sent("pve").size(), 1u) << line;
    }
}

TEST_F(BattleTest, ABrokenLogIsReportedAndNotCredited) {
    enterBattle();
    // The four broken forms are a target (22) that is not among the fighters, a turn without
    // actions, an action with an empty log, and no turns at all. Each must cost exactly one
    // reported error and leave the 500 gold uncredited.
    for (const char* turns : {R"([[{"log":["1,10,1,22,1,5"]}]])", "[[]]", R"([[{"log":[]}]])", "[]"}) {
        answer("pve", Fight{.turns = turns, .rewards = "0,500,{},0,0"}.reply());
        wait(1);
        EXPECT_EQ(lastBlock(), kFailureLine) << turns;
        EXPECT_EQ(takeErrors().size(), 1u);
        // Outlasts the rest of 30 seconds, so that a new request is open for the next answer.
        wait(31);
    }
    EXPECT_EQ(user().ucoin, 1000000);

    answer("pve", R"([1,{"type":"pve"}])");
    EXPECT_EQ(toasts(), Texts{"Kampffehler"});
    EXPECT_EQ(lastBlock(), kFailureLine);
    EXPECT_EQ(takeErrors().size(), 1u);
}

TEST_F(BattleTest, OnlyAVictoryIsCredited) {
    setBag("[]", R"([{"itemid":22,"count":1}])");
    enterBattle();
    // A drop that starts with 1 is a piece to keep; one that starts with 2 was sold, here quality
    // 2 for 11 gold and 4 essence. Item 9999 is unknown and item 12 has count 0, so neither may
    // reach the report or the bag. The box needs item 22, of which the bag holds one.
    Fight fight{.rewards = "1200,30,[[1," + piece(70) + R"(],[2,2,11,4]],5,6,
                    [{"itemid":10,"count":2},{"itemid":9999,"count":1},{"itemid":12,"count":0}],7)",
                .fields = R"("box":32,"boxitem":10,"boxcount":3)"};
    for (const auto& [result, line] : {std::pair{0, "Besiegt\n"}, {2, "Feindlicher Rückzug\n"}}) {
        fight.result = result;
        fightOnce(fight);
        // The last block is already the rest, so the result is the one before it.
        EXPECT_EQ(blocks().rbegin()[1], line);
    }
    EXPECT_EQ(user().ucoin, 1000000);

    fight.result = 1;
    fightOnce(fight);
    // The level-up is written ahead of the victory report, which puts it third from the end.
    EXPECT_EQ(blocks().rbegin()[2], "Du hast lv. erreicht51");
    EXPECT_EQ(blocks().rbegin()[1],
              fmt::format("Sieg\nErfahrung erhalten:1200\nGold erhalten:30\nEssenz erhalten:5\nEdelsteine erhalten:6\n"
                          "Medaillen Exp7\nDu erhälst:[Lv10 Waldschwert]\nVerkaufen Blau Ausrüstung\nGold erhalten:11\n"
                          "Essenz erhalten:4\nDu erhälst: {0}*2\nEntdeckt: {1} Verwend. {2} Du hast: {0}*3\n",
                          itemName(10), itemName(32), itemName(22)));
    // The proceeds of the sold piece are reported but not added on top: gold rises by 30, not by
    // 41, and essence, kept as item 3, by 5, not by 9.
    EXPECT_EQ(std::tuple(user().uexp, user().ucoin, user().ug, user().seniorexp), std::tuple(1200, 1000030, 5006, 7));
    // Item 10 comes from two sources, 2 from the reward and 3 from the box, and opening the box
    // uses up item 22. A count of zero stays in the map.
    EXPECT_EQ(user().userItems, (std::map<Int, Int>{{3, 5}, {10, 5}, {22, 0}}));
    EXPECT_TRUE(user().findEquip(70));
}

TEST_F(BattleTest, TheLastQueuedFightIsSentOnceAfterTheRest) {
    enterBattle();
    BattleUI& battle = get<BattleUI>();
    battle.addPkFriend(77, "Ida");
    EXPECT_EQ(text("lbl_state"), "Nächster GegnerIda ...");
    // The queue holds one fight, so this replaces the friend's, whose command is never sent in
    // this test.
    battle.addPvpBattle({.uid = 1004, .uname = "Udo"});
    answer("pve", Fight{}.reply());
    wait(2);
    EXPECT_EQ(lastBlock(), "Erholung und Suche nach Arenakampf...(3)");
    EXPECT_EQ(image("img_VS/#1"), "res/ui/images/img_202.png");
    wait(3);
    EXPECT_EQ(server.sent("pvp"), Texts{"[1004]"});
    EXPECT_FALSE(shown("lbl_state"));

    // Queued while the arena request is still open. It must wait for that fight and its rest.
    battle.addPkTower(1002);
    fightOnce({.type = "pvp", .enemy = R"({"name":"Udo","lv":9,"hp":60,"mp":10,"job":2,"sex":1})"}, "pvp");
    EXPECT_EQ(image("pnl_enemy1/img_icon"), "res/hero/hero_001.png");
    EXPECT_EQ(user().pvp, 4);
    EXPECT_EQ(server.sent("pvt"), Texts{"[1002]"});

    // A queued fight is taken off the queue when it is sent. After a failure and a rest of 30
    // seconds the loop goes back to the ordinary pve request instead of trying the tower again.
    server.answerWith("pvt", {});
    wait(31);
    EXPECT_EQ(server.sent("pve"), Texts{"[3]"});
    EXPECT_EQ(server.sent("pvpFriend"), Texts{});
}

TEST_F(BattleTest, ADropThatABulkSaleHasAlreadySoldDoesNotEnterTheBag) {
    setBag("[" + piece(1) + "]");
    enterBattle();
    const std::string drops = "[[1," + piece(70) + "],[1," + piece(71, R"({"star":2})") + "]]";
    // The server has booked both drops by the time it replies, but the client adds them only after
    // playback. The sale in between reports 2 pieces: piece 1 from the bag and piece 70, which the
    // client does not hold yet. Adding 70 afterwards would show a piece that no longer exists,
    // while 71 has two stars and is untouched by the sale.
    answer("pve", Fight{.rewards = "0,0," + drops + ",0,0"}.reply());
    server.on("sellEquipByStar", "[1,100,0,2]");
    for (const char* button : {"btn_bag", "btn_sellmul", "btn_star_1"}) tap(button);
    ASSERT_EQ(server.sent("sellEquipByStar"), Texts{"[1]"});
    wait(2);
    EXPECT_FALSE(user().findEquip(1) || user().findEquip(70));
    EXPECT_TRUE(user().findEquip(71));
}

TEST_F(BattleTest, AReturnToTheForegroundCreditsEveryBookedFightOnce) {
    enterBattle();
    const auto comeBack = [&] {
        foreground();
        // Shorter than the second an action takes, so anything credited by then was not credited
        // by playback.
        wait(0.2);
    };
    const auto goldWon = [&] { return user().ucoin - 1000000; };
    comeBack();
    comeBack();
    // Two actions keep this fight's single gold piece pending for two seconds.
    answer("pve", Fight{.turns = R"([[{"log":["1,10,1,20,1,1","1,10,1,20,1,59"]}]])", .rewards = "0,1,{},0,0"}.reply());
    server.answerWith("pve", {});
    wait(1);
    EXPECT_EQ(lastBlock(), "Willkommen zurück");

    answer("pve", Fight{.rewards = "0,10,{},0,0"}.reply());
    comeBack();
    // The fight worth 10 is credited on the return itself, before its playback could end. The one
    // worth 1 follows within three seconds, giving 10 + 1 = 11, and the later return must leave
    // that total alone.
    EXPECT_EQ(goldWon(), 10);
    wait(3);
    EXPECT_EQ(goldWon(), 11);
    EXPECT_EQ(server.sent("pve").size(), 2u);

    EXPECT_TRUE(shown("lbl_time"));
    // A return during the countdown drops it, clears its digits and asks for the next fight at
    // once.
    comeBack();
    EXPECT_FALSE(shown("lbl_time"));
    EXPECT_EQ(rows("img_VS"), 0);
    EXPECT_EQ(server.sent("pve").size(), 3u);
    EXPECT_EQ(goldWon(), 11);
}

TEST_F(BattleTest, TheTextStaysShortAndHoldsStillUnderAFinger) {
    enterBattle();
    // Gives the new block's height in its parent: near 0 it has been scrolled into view, a
    // negative value puts it below the visible end.
    const auto write = [&] { return get<BattleUI>().appendText({RTE("Zeile")}).boxInParent().y; };
    for (int line = 0; line < 100; ++line) write();
    EXPECT_LT(blocks().size(), 25u);
    // While the finger is down, new text must not move what is being read. A cancelled touch has
    // to release the hold just as a lifted finger would, or the text would stay stuck.
    widget("battle_log").deliver({engine::Touch::Phase::Began, {}});
    EXPECT_LT(write(), -10);
    widget("battle_log").deliver({engine::Touch::Phase::Cancelled, {}});
    EXPECT_NEAR(write(), 0, 0.01);
}

TEST_F(BattleTest, ChatModeSwapsTheTextAndItsButtons) {
    enterBattle();
    get<BattleUI>().showNewChatMessage();
    EXPECT_TRUE(shown("img_new_chat"));
    tap("btn_chat");
    // The mark for new messages belongs to the fight view only; with the chat already open, a
    // message must not bring it back.
    get<BattleUI>().showNewChatMessage();
    EXPECT_FALSE(shown("img_new_chat") || shown("battle_log") || shown("button_quick_battle"));
    EXPECT_TRUE(shown("button_changemap"));
    EXPECT_EQ(text("btn_chat"), "Kampf");
}

TEST_F(BattleTest, AHighWinRatePointsToTheMaps) {
    enterBattle();
    // The first number is the win rate in percent: 94 stays under the mark and 95 reaches it, also
    // when it comes as a string. An empty string in place of the list must count as no rate rather
    // than as an error.
    fightOnce({.fields = R"("stat":[94,1,1,1,1])"});
    fightOnce({.fields = R"("stat":"")"});
    EXPECT_FALSE(shown("btn_tips"));
    fightOnce({.fields = R"("stat":["95",1,1,1,1])"});
    tap("btn_tips");
    EXPECT_TRUE(alert().starts_with("Hinweis: Die Gewinnrate der aktuellen Karte wurde überschritten 95%."));
    EXPECT_FALSE(shown("btn_tips"));
    tap("btn_yes");
    EXPECT_EQ(screen(), "mapUI");
}

TEST_F(BattleTest, TheOfflineReportIsCreditedAndFollowedByARest) {
    setBag("[]", R"([{"itemid":21,"count":1}])");
    enterBattle();
    // 3723 seconds are 1 hour, 2 minutes and 3 seconds, and 5 fights with 3 wins leave 2 defeats.
    // The equipment lists count by quality, so 2,0,3 means two white and three blue pieces, one of
    // the blue sold. The single item 21 opens the box that has contents; the other two boxes 31
    // and the box 33 are reported as missed, and box 0 is ignored.
    answer("pve", R"([1,{"type":"rework","msg":"Gruß","log":{"offlinetime":3723,"battletime":5,"win":3,"mapid":1,
        "oldlv":10,"newlv":12,"addexp":900,"addcoin":80,"adds1":4,"equips":[)" +
                      piece(70) + R"(],"dropequip":[2,0,3,0,0],"sellequip":[0,0,1,0,0]},
        "boxs":[{"box":31},{"box":31,"boxitem":10,"boxcount":2},{"box":0},{"box":31},{"box":33}]}])");
    EXPECT_EQ(text("sv_report"),
              fmt::format("Berechnetes Kampfergebnis…\nOffline Zeit: 1H 2M 3S ,\n"
                          "Auf der Map Sonnenwiese. Deine Kämpfe: 5 mal.\nSieg: 3\nUnterlegen: 2\n"
                          "Erfahrung erhalten: 900 Der Charakter hat sich angeglichen von 10 zu 12\n"
                          "Gold erhalten: 80\nEssenz erhalten: 4\n\n"
                          "Beute: Weiß Ausrüstung*2\nBeute: Blau Ausrüstung*3 [Auto Verkauf*1]\n"
                          "Entdeckt: {0} Verwend. {1} Du hast: {2}*2\n"
                          "Entdeckt: {3}*1, aber nicht {4} zur Hand. Sei nächstes Mal vorbereitet.\n"
                          "Entdeckt: {0}*2, aber nicht {1} zur Hand. Sei nächstes Mal vorbereitet.\nGruß",
                          itemName(31), itemName(21), itemName(10), itemName(33), itemName(23)));
    // The level changed, so the 900 experience is not added locally. The client asks for the
    // player info instead, and as that is refused here, the value stays 0.
    EXPECT_EQ(std::tuple(user().uexp, user().ucoin), std::tuple(0, 1000080));
    EXPECT_EQ(user().userItems, (std::map<Int, Int>{{3, 4}, {10, 2}, {21, 0}}));
    EXPECT_TRUE(user().findEquip(70));
    EXPECT_EQ(server.sent("getUinfo").size(), 1u);
    EXPECT_EQ(lastBlock(), "Auf nächsten Kampf vorbereiten...(5)");
}

TEST_F(BattleTest, ARefusedQuickBattleSaysWhy) {
    setUinfo(R"({"pvequick":2})");
    enterBattle();
    // Confirms the purchase and returns the alert that follows, or an empty string if there is
    // none. The alert is closed again, by whichever button it has, so that the next call starts
    // from a clear screen.
    const auto refusal = [&](const char* reply) {
        server.on("pvequick", reply);
        tap("button_quick_battle");
        EXPECT_TRUE(alert().starts_with("Gold kaufen: Schnellkampf für 2 Stunden kostet 50 Edelsteine,"));
        tap("btn_yes");
        const std::string said = alert();
        if (!said.empty()) tap(shown("btn_cancel") ? "btn_cancel" : "btn_close");
        return said;
    };
    EXPECT_EQ(refusal("[0,2]"), "Nicht ausreichend Edelsteine.: Nicht genügend Edelsteine! Jetzt kaufen!");
    EXPECT_EQ(refusal("[0,3]"), "");
    EXPECT_NE(refusal("[0,1]").find("(konsumiert)\nNächstes Level VIP4"), std::string::npos);
    // At level 15 there is no next level to advertise, so the same reply gives a different text.
    user().vip = 15;
    EXPECT_TRUE(refusal("[0,1]").starts_with("Kein Schnellkampf übrig: Du bist VIP15"));
    EXPECT_EQ(server.sent("pvequick").front(), "[3]");
}

TEST_F(BattleTest, ABossVictoryOpensTheNextMapEvenAcrossAQuickBattle) {
    setUinfo(R"({"umid":3})");
    enterBattle();
    tap("button_changemap");
    tap("map_list/#3/btn_pkBoss");
    EXPECT_EQ(text("lbl_state"), "Nächste Herausforderung: Flüsterwald Wächter-Boss...");
    // The boss waits in the queue until the open pve request has been answered, played and rested.
    fightOnce();
    EXPECT_EQ(server.sent("pvb"), Texts{"[3]"});
    answer("pvb",
           Fight{.type = "pvb", .rewards = "5,6,[[1," + piece(70) + "]],0,20", .fields = R"("nowmid":4)"}.reply());

    // The report opens while the boss fight is still playing. Its 40 experience and the boss's 5
    // must both arrive, 45 in total, and the boss result must still appear once the report is
    // closed.
    server.on("pvequick", R"([1,{"type":"pvequick","log":{"offlinetime":7200,"mapid":3,"addexp":40}}])");
    tap("button_quick_battle");
    tap("btn_yes");
    EXPECT_TRUE(text("sv_report").ends_with("Es ist nicht dein Glückstag. Keine Ausrüstung erbeutet!\n"));
    tap("btn_close");

    wait(1);
    EXPECT_EQ(text("pnl_txt"), "Erf+5 Gold+6 Edelsteine * 20\nDu erhälst: [Lv10 Waldschwert]\n");
    EXPECT_EQ(std::tuple(user().uexp, user().ug, user().umid), std::tuple(45, 5020, 4));
    EXPECT_EQ(text("lbl_map"), "Wolfsschlucht");
    EXPECT_TRUE(shown("btn_tips"));
    wait(4);
    EXPECT_FALSE(isOpen("BossFall"));
    EXPECT_EQ(server.sent("pve").back(), "[4]");

    tap("button_changemap");
    EXPECT_TRUE(shown("map_list/#4/img_cur"));
    EXPECT_FALSE(shown("map_list/#3/img_cur"));
}

TEST_F(BattleTest, OtherBossFightsLeaveTheMapAlone) {
    setUinfo(R"({"umid":24,"nowmid":24})");
    enterBattle();
    // The reply unlocks number 25, but there are only 24 maps. The progress in umid follows the
    // server, while the chosen map stays at 24.
    fightOnce({.type = "pvb", .fields = R"("nowmid":25)"});
    EXPECT_EQ(std::tuple(get<Map>().mapid, user().umid), std::tuple(24, 25));
    answer("pve", Fight{.type = "pvb", .result = 0}.reply());
    wait(1);
    EXPECT_EQ(text("lbl_txt"), "Gescheitert");
    EXPECT_EQ(text("pnl_txt"), "");
}

TEST_F(BattleTest, ATapOnAMapMovesTheNextFightButTheTeaserIsLocked) {
    setUinfo(R"({"umid":1,"nowmid":1})");
    enterBattle();
    tap("button_changemap");
    EXPECT_EQ(text("p_bg"), "Map freigeschaltet: 1 Karte 23 übrig.\nBoss Sweep wird freigeschaltet ab VIP1.");
    // One row for the open map and one for the next, which is visible but takes no taps.
    EXPECT_EQ(rows("map_list"), 2);
    EXPECT_FALSE(widget("map_list/#2/img_map").touchable() || widget("map_list/#2/btn_pkBoss").touchable());

    user().umid = 2;
    switchTo("mapUI");
    EXPECT_TRUE(shown("map_list/#2/img_new"));
    tap("map_list/#2/img_map");
    EXPECT_EQ(text("lbl_map"), "Alter Hohlweg");
    // The request already open is finished first; the new map counts from the one after it.
    fightOnce();
    EXPECT_EQ(server.sent("pve"), Texts{"[2]"});
}

TEST_F(BattleTest, ATicketOrAPurchaseAllowsOneMoreBoss) {
    setUinfo(R"({"pvb":0,"pvbbuy":1})");
    setBag("[]", R"([{"itemid":11,"count":1}])");
    enterBattle();
    server.on("useItem", "[1]");
    // The sold piece's 8 gold appear in the text only, so the gold rises by the 6 of the reward.
    server.on("pvbQuick",
              Fight{.rewards = R"(5,6,[[2,1,8,0]],0,0,[{"itemid":10,"count":2}],7)", .fields = R"("box":31)"}.reply());
    tap("button_changemap");
    tap("map_list/#4/btn_pkBoss");
    EXPECT_EQ(alert(), "Hinweis: Du hast 1 Boss Ticket(s) übrig. Willst Du einen neuen jetzt benutzen?");
    tap("btn_yes");
    EXPECT_EQ(server.sent("useItem"), Texts{"[11]"});
    EXPECT_EQ(server.sent("pvbQuick"), Texts{"[4]"});
    EXPECT_TRUE(alert().starts_with(
        "Boss Sweep: Gewonnen!Erf+5,Gold+6,Medaillen Exp7\nVerkaufen Grün Ausrüstung,Du erhälst: Gold*8.,"));
    EXPECT_EQ(std::tuple(user().ucoin, user().seniorexp, user().getItemCount(10)), std::tuple(1000006, 7, 2));
    tap("btn_close");

    // The only ticket is gone and no attempts are left, so the second tap can only lead to a
    // purchase.
    tap("map_list/#4/btn_pkBoss");
    EXPECT_EQ(alert(), "Hinweis: Boss Herausforderungen aufgebraucht!");
    tap("btn_close");
    server.on("buyPvb", "[1," + uinfo(R"({"pvb":1})") + "]");
    tap("btn_buy");
    EXPECT_NE(alert().find("2 Zeit, um eine Boss-Herausforderung zu kaufen kostet 100 Edelsteine."), std::string::npos);
    tap("btn_yes");
    EXPECT_EQ(text("lbl_left"), "1");
}

TEST_F(BattleTest, ALogoutEndsTheLoopAndForgetsItsQueue) {
    enterBattle();
    get<BattleUI>().addPkBoss(3);
    // The logout comes before playback ends, so the 9 gold must not be added to the next session.
    // After the new login the ordinary pve request goes out, which shows that the queued boss is
    // forgotten as well.
    answer("pve", Fight{.rewards = "0,9,{},0,0"}.reply());
    get<GameUI>().doExitGame();
    wait(10);
    EXPECT_EQ(server.sent("pve"), Texts{});
    logIn();
    reachHub();
    EXPECT_EQ(server.sent("pve"), Texts{"[3]"});
    EXPECT_EQ(user().ucoin, 1000000);
}

}  // namespace
}  // namespace game
