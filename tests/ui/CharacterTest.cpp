/*
 * Plays the character screens through their widgets: profile card, renaming, titles, elements and
 * the class medal. A test scripts the server's answers, enters the game, taps, and compares
 * labels, toasts and the commands that went out. Reading toasts() also empties it, so each check
 * sees the messages since the previous one, while server.sent() keeps counting through a test.
 * ElementRules checks the caps and prices behind the element screen without a client.
 */
#include "Model/Elements.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

using ProfileCardTest = GameTest;

// A title id without a text, such as 999, reads N/A. An empty signature from the server is
// replaced by the default, but one the player saves empty stays empty: nothing is typed, so [""]
// is sent and the label turns blank.
TEST_F(ProfileCardTest, OnlyAFetchedEmptySignatureGetsTheDefaultText) {
    server.on("getUserSig", R"([1,""])");
    server.on("setUserSig", "[1]");
    enterGame();
    user().uCheng = 999;
    tap("img_header");
    EXPECT_EQ(text("lbl_sig"), "Es geht mir gut.");
    EXPECT_EQ(text("lbl_chengname"), "N/A");
    EXPECT_EQ(text("lbl_cname"), " ");
    EXPECT_FALSE(shown("lbl_charge") || shown("img_grp"));
    tap("btn_changesig");
    tap("btn_yes");
    EXPECT_EQ(server.sent("setUserSig"), Texts{R"([""])"});
    EXPECT_EQ(toasts(), Texts{"Einstellungen angewendet."});
    EXPECT_EQ(text("lbl_sig"), "");
}

TEST_F(ProfileCardTest, RenamingWaitsForTheCoolDownAndAsksTwice) {
    server.on("getRenameTsLeft", "[1,3]");
    server.on("changeUname", "[1]");
    enterGame();
    open("ChangeName");
    type("edit_name", "Ragnar");
    EXPECT_EQ(text("lbl_time"), "3S");
    tap("btn_yes");
    EXPECT_EQ(toasts(), Texts{"Ändere den Namen in der Abkühlungsphase~>_<~+"});
    wait(4.5);
    EXPECT_EQ(text("lbl_time"), "Charakter Name kann jetzt geändert werden!");
    // The first yes opens a question, the second leads to another one, and cancel there drops the
    // attempt and leaves just the rename dialog. Hence the three yes taps below, which send the
    // command once.
    for (const char* button : {"btn_yes", "btn_yes", "btn_cancel"}) tap(button);
    EXPECT_EQ(dialogs(), Texts{"ChangeName"});
    setUinfo(R"({"uname":"Ragnar"})");
    for (int step = 0; step < 3; ++step) tap("btn_yes");
    EXPECT_EQ(server.sent("changeUname"), Texts{R"(["Ragnar"])"});
    EXPECT_EQ(user().uname, "Ragnar");
    EXPECT_EQ(dialogs(), Texts{});
}

// Three titles are owned, one with its id as a string, out of twelve (3 + 9). While the worn title
// in row 1 is ticked, the box in row 2 is locked; unticking commits 0, and then row 2 can commit
// 5.
TEST_F(ProfileCardTest, TheWornTitleLeadsTheListAndBlocksTheOthers) {
    server.on("getAllChenghao", R"([1,[{"chid":1},{"chid":"2"},{"chid":5}]])");
    server.on("setChenghao", R"([1,"5"])");
    enterGame();
    user().uCheng = 2;
    open("ChengHaoManage");
    EXPECT_EQ(text("lbl_myCheng"), "Titel eingeholt: 3 (9 übrig)");
    Texts order;
    for (int row = 1; row <= 4; ++row) order.push_back(text(fmt::format("list_cheng/#{}/lbl_chenghao", row)));
    EXPECT_EQ(order, (Texts{"Bossjäger", "Veteran", "Abenteurer", "Legende"}));
    EXPECT_FALSE(widget("list_cheng/#2/checkbox").enabled());
    for (const char* box : {"list_cheng/#1/checkbox", "list_cheng/#2/checkbox"}) {
        tap(box);
        tap("btn_commit");
    }
    EXPECT_EQ(server.sent("setChenghao"), (Texts{"[0]", "[5]"}));
    EXPECT_EQ(user().uCheng, 5);
}

TEST(ElementRules, CapsAndPricesChangeAtTheirThresholds) {
    constexpr Int kCaps[][3] = {{19, 0, 0},   {20, 5, 5},   {39, 10, 5}, {45, 10, 10},
                                {55, 15, 10}, {69, 15, 15}, {70, 20, 20}};
    for (const auto& [level, earth, wind] : kCaps) {
        EXPECT_EQ(getTopPile(kElementEarth, level), earth) << level;
        EXPECT_EQ(getTopPile(kElementWind, level), wind) << level;
    }
    // The argument is the number of researches already made: 0 and 1 cost 100, 2 to 5 cost 200, 6
    // to 9 cost 400, 10 to 14 cost 800, and 15 costs 1200.
    std::vector<Int> prices;
    for (Int made = 0; made < 16; ++made) prices.push_back(getResCost(made));
    EXPECT_EQ(joinWholes(prices), "100,100,200,200,200,200,400,400,400,400,800,800,800,800,800,1200");
}

class ElementTest : public GameTest {
protected:
    // The counts go unchanged into the reply as the normal and the gem-priced researches already
    // made, so they must be two comma-separated numbers. "4,15" uses up the 4 normal ones and puts
    // the other kind at 1200.
    void openElements(const std::string& counts = "0,0") {
        setBag("[]", R"([{"itemid":51,"count":1500},{"itemid":53,"count":5000}])");
        server.on("getEquip", R"([1,{"ep":"","element":"10014,20000,30010,40020"}])");
        server.on("getMyElement", "[1," + counts + "]");
        enterGame();
        open("PowerEle");
    }
};

TEST_F(ElementTest, AStepNeedsRoomBelowTheCapAndItsMaterial) {
    openElements();
    server.on("upgradeElement", "[1,0,6000]");
    EXPECT_EQ(text("lbl_info3"), "Nächstes Level: 15 (Player Level: 50)");
    EXPECT_EQ(text("lbl_info7"), "Attacken ignorieren Rüstung +10%");
    EXPECT_EQ(text("lbl_info9"), "Attacken ignorieren Rüstung +15%");
    EXPECT_EQ(text("lbl_info11"), "Feuerscherbe 1500/1425");
    tap("btn_advance");
    EXPECT_EQ(toasts(), Texts{"Mehr Material benötigt."});
    // Shards already sufficed, 1500 for 1425, so the refusal above was about gold. With exactly
    // the price in hand the step succeeds and leaves 0; the next tap meets the cap and sends
    // nothing, as the single [1] shows.
    user().ucoin = 1'125'000;
    tap("btn_advance");
    tap("btn_advance");
    EXPECT_EQ(toasts(),
              (Texts{"Abgeschlossen!", "Kostet 1425 Scherben", "Goldverbrauch 1125000", "Max Level erreicht."}));
    EXPECT_EQ(server.sent("upgradeElement"), Texts{"[1]"});
    EXPECT_EQ(user().ucoin, 0);
    EXPECT_EQ(user().userEleProps[kPropMaxDamage], 345);

    // The fourth element is complete, which hides the labels about a next step. The elements share
    // these labels, so choosing the third must show them again.
    tap("btn_name4");
    EXPECT_EQ(text("lbl_info11"), "Max Level erreicht.");
    EXPECT_FALSE(shown("lbl_info3") || shown("lbl_info9"));
    tap("btn_name3");
    EXPECT_EQ(text("lbl_info2"), "Ausweich Chance+10%, Magie Resis+10%.");
    EXPECT_TRUE(shown("lbl_info3") && shown("lbl_info9"));
}

TEST_F(ElementTest, TheTopPriceAsksOnceAndARefusalBringsTheGemsBack) {
    openElements("4,15");
    tap("btn_research");
    EXPECT_EQ(text("lbl_info17"), "0/4");
    tap("btn_norRes");
    server.on("researchElement", R"([1,[{"itemid":52,"count":90}],1])");
    tap("btn_supRes");
    EXPECT_EQ(alert(), "Bestätigen: Jede Forschung kostet 1200 Edelsteine, fortfahren?");
    tap("btn_yes");
    EXPECT_EQ(toasts(),
              (Texts{"Keine weiteren Chancen", "Edelsteine - 1200 ", "Großer Erfolg!", "Du erhälst: Erdscherbe*90"}));
    EXPECT_EQ(text("lbl_info14"), "Erdscherbe 90");

    // The price was confirmed once, so this tap goes out without a question. Holding the answer
    // shows that the gems leave at once, 3800 - 1200 = 2600, and come back when the server
    // refuses.
    setUinfo(R"({"ug":3800})");
    server.hold("researchElement");
    tap("btn_supRes");
    EXPECT_EQ(user().ug, 2600);
    answer("researchElement", R"([0,"Nein"])");
    EXPECT_EQ(user().ug, 3800);
    EXPECT_EQ(server.sent("researchElement"), Texts(2, "[2]"));
}

TEST_F(ElementTest, AnExchangeNamesShardItemsAndNeedsFiveThousand) {
    openElements();
    server.on("changeElement", R"([1,"Fertig"])");
    for (const char* button : {"btn_exchange", "btn_name_3", "btn_ex3"}) tap(button);
    EXPECT_EQ(
        alert(),
        "Transformation bestätigen: 5000 Windscherbe wird in 2500 Wasserscherbe umgewandelt. wirklich fortfahren?");
    // The wind shards are exactly the minimum of 5000 and become half as many water shards.
    // Nothing is left for the second tap, which is refused before a command is sent.
    tap("btn_yes");
    tap("btn_ex3");
    EXPECT_EQ(server.sent("changeElement"), Texts{"[53,54]"});
    EXPECT_EQ(toasts(),
              (Texts{"Windscherbe-5000", "Fertig", "Du erhälst: Wasserscherbe*2500", "Unzureichend Scherben"}));
    EXPECT_EQ(text("lbl_cry_num4"), "Wasserscherbe 2500");
}

using SeniorTest = GameTest;

TEST_F(SeniorTest, TheChoiceLeadsThroughTheMissionsToTheMedal) {
    setUinfo(R"({"ulv":80,"ujob":2})");
    const std::string missions = R"([1,{"senior":7,"task1":95,"task2":12000}])";
    server.on("getUserSeniorTask1", "[2]");
    server.on("setSeniorTask", missions);
    server.on("getSeniorTask", R"([1,[{"itemid":51,"count":2}],7])");
    enterGame();
    tap("btn_equip");
    tap("pnl_senior");
    tap("item_list/#2/btn_senior");
    EXPECT_EQ(alert(), "Verbesserte Klasse: BestätigenRanger？");
    tap("btn_yes");
    EXPECT_EQ(server.sent("setSeniorTask"), Texts{"[2]"});
    EXPECT_EQ(dialogs(), Texts{"SeniorMission"});
    EXPECT_EQ(text("item_list/#1/pnl_pro"), "Fortschritt: 80/80 ");
    EXPECT_FALSE(shown("item_list/#1/btn_go"));
    EXPECT_EQ(text("item_list/#2/pnl_pro"), "Fortschritt: 12000/30000 ");
    server.on("getSysPvtOpen", R"([0,"Geschlossen"])");
    tap("item_list/#3/btn_go");
    EXPECT_EQ(toasts(), Texts{"Geschlossen"});

    // From here the server reports a choice already made, so the panel opens the missions instead
    // of the class list. Without task counts the first mission is open again and its button leads
    // to the map.
    server.on("getUserSeniorTask1", R"([1,{"senior":7}])");
    server.on("getMapAllInfo", "[1,[]]");
    tap("pnl_senior");
    tap("item_list/#1/btn_go");
    EXPECT_TRUE(shown("map_list"));
    tap("btn_equip");
    tap("pnl_senior");
    tap("btn_award");
    EXPECT_EQ(toasts(),
              (Texts{"Fortgeschritten auf Ranger", "Spezialevent ist verfügbar.", "Du erhälst: Feuerscherbe*2"}));
    EXPECT_EQ(text("lb_title"), "Klassenmedaille");
    EXPECT_EQ(text("lb_bar"), "Exp: 0/500");
}

TEST_F(SeniorTest, ACompleteStarBuysOneSkillNotYetTaken) {
    // The bar leaves out the experience used by earlier stars: 2100 - 1500 = 600 of the 1500
    // needed for the third. At 3000 it is full and the upgrade opens.
    setUinfo(R"({"ulv":85,"senior":4,"seniorstar":2,"seniorexp":2100})");
    server.on("getEquip", R"([1,{"ep":"","seniorskill":"402,405"}])");
    server.on("upgradeSeniorStar", "[1,3,9000]");
    enterGame();
    open("SeniorMission");
    EXPECT_EQ(text("lb_bar"), "Exp: 600/1500");
    widget("img_1").deliver({engine::Touch::Phase::Began, {}});
    EXPECT_EQ(texts("pnl_skill_tips").back(), "Medallieneffekt: Schaden+5%");
    widget("img_1").deliver({engine::Touch::Phase::Cancelled, {}});
    EXPECT_FALSE(shown("pnl_skill_tips"));
    tap("btn_award");
    user().seniorexp = 3000;
    tap("btn_award");
    EXPECT_TRUE(shown("item_list/#2/lb_done"));
    // The first upgrade tap has no skill chosen and merely asks for one. 402 and 405 are taken
    // already, while row 1 is still free and sends 401.
    for (const char* control : {"btn_upgrade", "item_list/#1/checkBox", "btn_upgrade", "btn_yes"}) tap(control);
    EXPECT_EQ(server.sent("upgradeSeniorStar"), Texts{"[401]"});
    EXPECT_EQ(toasts(),
              (Texts{"Mehr verbesserte Medaillen Exp notwendig.", "Fähigkeitenauswahl", "3 Sterne erreicht."}));
    EXPECT_EQ(user().userSeniorProps[kPropDamageBoost], 500);
    EXPECT_EQ(text("item_list/#3/pnl_des"), "3 Sternenmedaille\nFähigkeiten: Raserei  Effekt: Schaden+5%  ");

    user().seniorstar = 5;
    open("SeniorMission");
    tap("btn_award");
    EXPECT_EQ(text("lb_bar"), "Exp: 3000/3000");
    EXPECT_EQ(toasts(), Texts{"Maximales Level erreicht."});
}

}  // namespace
}  // namespace game
