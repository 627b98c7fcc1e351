/*
 * Tests the partner screen and its dialogs against a scripted server. A test first sets the
 * replies, then enters the game and taps its way to a dialog, and at last compares labels, toasts,
 * the user's holdings and the commands sent. Much of it turns on what a refused, late or repeated
 * reply may change: values on offer reach the fighter only once the server confirms them. The last
 * test checks the price, cap and lock rules without any screen.
 */
#include "Model/PartnerRules.h"
#include "UI/Bag/BagUI.h"
#include "UI/Partner/PartnerUI.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

// Numbers come both bare and as strings, as in the ids "7" and 8, and the reader must take either.
// Attribute lists are pairs of number and value, so "1|10,2|6" gives attribute 1 the value 10 and
// attribute 2 the value 6. Lyra lacks the cultivated and gear values, which must not keep her from
// loading.
constexpr const char* kCompanions = R"([1,[
    {"partnerid":"7","name":"Lyra","mainp":2,"picindex":"2","partnerbase":"2|12","upep":"2|3","skill":"201"},
    {"partnerid":8,"name":"Borin","mainp":"1","picindex":1,"partnerbase":"1|10,2|6,3|5,4|10","upep":"1|2,2|1,3|1,4|2",
     "oldep":"1|10,4|5.5","partnerep":"1|20,41|1000,5|100,10|30,11|60,27|50,40|5000,13|1000",
     "oldzhuanjing":"0.5,0.2,0.1,0.3,0.35","skill":"1013,0,102"}]])";

/// A player of level 40 for whom Borin fights, while Lyra rests.
class PartnerTest : public GameTest {
public:
    PartnerTest() {
        setUinfo(R"({"ulv":40})");
        server.on("getEquip", R"([1,{"ep":"","partnerid":8}])");
        server.on("getPartner", kCompanions);
        // The first value differs from the 0.5 in the partner list on purpose of telling them
        // apart: the special cultivation dialog shows 0.6, so it reads this reply.
        server.on("getoldzhuanjing", R"([1,[0.6,"0.2",0.1,0.3,0.35]])");
    }

    void openScreen(const Texts& taps = {}) {
        // Replies that loading depends on must be set before this call, since the partner list is
        // fetched while entering.
        enterGame();
        tap("btn_hire");
        for (const std::string& widget : taps) tap(widget);
    }
    void reload() {
        get<PartnerUI>().getPartnerList();
        settle();
    }
    Texts textsOf(const Texts& widgets) {
        Texts found;
        for (const std::string& widget : widgets) found.push_back(text(widget));
        return found;
    }
    Texts trainingButtons() {
        Texts found;
        // The result follows this fixed order, so it can be compared with a plain list.
        for (const std::string name : {"btn_train", "btn_close", "btn_accept", "btn_return"}) {
            if (shown(name)) found.push_back(name);
        }
        return found;
    }
    void expectInSheet(const std::string& lines) { EXPECT_PRED_FORMAT2(testing::IsSubstring, lines, text("scv_attr")); }
};

TEST_F(PartnerTest, ScreenAndSheetShowTheFighterByTheFormulas) {
    openScreen();
    // The list came with entering the game; opening the screen asks for nothing more.
    EXPECT_EQ(server.sent("getPartner"), Texts{});
    // Borin is second in the list, yet the screen opens on him because he is the one who fights.
    EXPECT_EQ(textsOf({"lbl_name", "lbl_power", "btn_rest", "head_lbl_3"}),
              (Texts{"Lv. 40 Borin [Krieger]", "Power: 2925", "Kämpfend", "Freiges-\nchaltet\nab Lv.25"}));
    // Damage is the gear's 30 and 60 plus half and all of the strength of 132: 30 + 66 = 96 and 60
    // + 132 = 192. HP is 96 stamina times 10, raised by the growth of 0.3: 960 * 1.3 = 1248.
    EXPECT_EQ(textsOf({"lbl_1", "lbl_4", "lbl_6", "lbl_7", "lbl_8", "lbl_12", "lbl_26", "lbl_27", "lbl_31", "lbl_dmg"}),
              (Texts{"132", "96", "50", "1039", "9", "60", "1248", "1130", "198", "96~192"}));
    // The picture goes by the first three digits of skill 1013. The 0 in second place leaves that
    // slot without a frame.
    EXPECT_EQ(image("skill_img_1"), "res/skill/101.png");
    EXPECT_FALSE(shown("skill_img_bac_2"));

    tap("btn_more_detail");
    EXPECT_EQ(text("scv_attr"),
              "Lv.40 Borin [Krieger]\nPower: 2925\nAttribute: Gesamt Attribute [Effektiv]\n \nGrundlegende Attribute:\n"
              "STR: 132 [ Physische RESIS +132 HIT79.2 Min DMG+66 Max DMG+132 ]\n"
              "BEW: 46 [ Kritisch: +46 Ausweichen+9 ]\n"
              "INT: 45 [ Magie RESIS+45 Regeneration/umwenden+6MP ]\n"
              "STA: 96 [ HP+960 ZEHN+96 ]\nHP：1248\nMP：1130\n \n"
              "Kampfattribute:  [ Gegen40Gegner ]\nMin. Schaden：96\nMax. Schaden：192\n"
              "Arm: 100 [ Verringert 2.0%Eingehender Schaden ]\n"
              "Phys. RESIS: 198 [ Verringert 4.6%Eingehender physischer Schaden ]\n"
              "Mag. RESIS: 50 [ Verringert 1.2%Eingehender magischer Schaden ]\n"
              "CRI: 60 [ Normale Attacke 1.2%/Schaden Fähigkeiten0.6% chance zu verursachen 190.0% Schaden ]\n"
              "TREFFER: 1039 [ Erhöht Attack Genauigkeit ]\nEVA: 9 [ Erhöht Ausweichen von normalen Attacken ]\n"
              "ZEHN: 96 [ Verringert die Chance einen CRI Schlag zu nehmen ]\n"
              " \nArtefakteigenschaften:\n \nAktuelle Verzauberung: \n");
}

TEST_F(PartnerTest, PlayerSheetAddsArtifactsElementsEnchantmentsAndMedal) {
    // These fields and the gear reply below feed the parts of the sheet that Borin's lacks.
    setUinfo(R"({"ulv":50,"senior":4,"seniorstar":5})");
    // In an element number the first digit tells the element and the last its level: 10005 becomes
    // fire at level 5 and 30004 wind at level 4, while 20000 and 40000 are at level 0 and get no
    // line.
    server.on("getEquip", R"([1,{"ep":"1|4.9,41|5000","element":"10005,20000,30004,40000","seniorskill":"401"}])");
    // An euser of 1 means the player wears the piece, whereas partners are given by their id.
    setBag("[" + piece(1, R"({"euser":1,"uplv":1,"advlv":3,"advp":46013,"encp":14,"enclv":2})") + "," +
           piece(2, R"({"euser":1,"etype":2,"uplv":5,"advlv":1,"advp":13})") + "]");
    enterGame();
    tap("btn_equip");
    tap("btn_more_detail");
    expectInSheet("Lv.50 Held [Berserker]\nPower: 5000\n");
    // The gear adds a fraction to the strength, which reads 248 here while the resistance drawn
    // from it reads 249. Both are pinned, so a change of rounding shows up.
    expectInSheet("STR: 248 [ Physische RESIS +249 HIT149.4 Min DMG+124 Max DMG+249 ]\n");
    expectInSheet(
        "Artefakteigenschaften:\nKrit. Schaden：42.0%\nPhys. Durchschlag：32 (Ignorieren24.2%Physische RESIS)\n \n"
        "Element: \nFeuer Lv.5: Minimaler Schaden+32Maximaler Schaden+65（Attacken ignorieren Rüstung +5% ） \n"
        "Wind Lv.4: Extra 4%Ausweichrate, Magie Resis+4% \n \n"
        "Aktuelle Verzauberung: \nSchaden+4% \n \nMedailleneffekt: \nSchaden+10% \n");
}

TEST_F(PartnerTest, OnlyAnAcceptedChoiceChangesTheFighter) {
    openScreen({"btn_head_1"});
    server.on("setPartner", R"([0,"Nicht jetzt"])");
    tap("btn_rest");
    EXPECT_EQ(toasts(), Texts{"Nicht jetzt"});
    // The refusal leaves the fighter as he was, though Lyra is the one on display.
    EXPECT_EQ(user().partnerid, 8);

    server.on("setPartner", "[1]");
    tap("btn_rest");
    EXPECT_EQ(text("btn_rest"), "Kämpfend");
    // The same button now sends her to rest, and with nobody fighting the id becomes 0.
    tap("btn_rest");
    EXPECT_EQ(text("btn_rest"), "Ausruhen");
    EXPECT_EQ(user().partnerid, 0);
    // The refused attempt went out too, hence the first command twice.
    EXPECT_EQ(server.sent("setPartner"), (Texts{"[7,1]", "[7,1]", "[7,0]"}));
}

TEST_F(PartnerTest, ButtonsWaitForAReloadWhoseRepliesReplaceTheList) {
    openScreen();
    // From here on the replies wait until the test hands them out, so two loads are under way at
    // once.
    server.hold("getPartner");
    reload();
    reload();
    for (const char* button : {"btn_enforce", "btn_partner_skill", "btn_more_detail"}) {
        tap(button);
        EXPECT_EQ(toasts(), Texts{"Wird geladen, bitte warten..."});
    }
    answer("getPartner", kCompanions);
    answer("getPartner", kCompanions);
    EXPECT_TRUE(shown("btn_head_2"));
    // Two replies with two partners each must still give two heads; appending them would give
    // four.
    EXPECT_FALSE(shown("btn_head_3"));
}

TEST_F(PartnerTest, MasteryOpensAtLevel25) {
    // One level short of the gate. The skill and special cultivation buttons each answer with a
    // toast, and only the plain cultivation opens.
    setUinfo(R"({"ulv":24})");
    openScreen({"btn_partner_skill", "btn_enforce", "btn_Expertise"});
    EXPECT_EQ(toasts(), (Texts{"Freischaltung ab Lv.25", "Freischaltungen ab Lv.25"}));
    EXPECT_EQ(dialogs(), Texts{"PartnerEntryEnforce"});
}

TEST_F(PartnerTest, GearRepliesGoToTheWearer) {
    // The first piece lies in the bag, the second is worn by Lyra.
    setBag("[" + piece(1) + "," + piece(2, R"({"euser":7,"ejob":2})") + "]");
    server.on("setPartnerEquip", R"([1,"5|140"])");
    openScreen({"equip_1", "equip_list/#1/btn_sell"});
    EXPECT_EQ(user().findEquip(1)->euser, 8);
    // The reply "5|140" sets attribute 5 of the wearer, and the screen shows it at once because
    // Borin is selected.
    EXPECT_EQ(text("lbl_5"), "140");

    server.on("setPartnerEquip", R"([1,"5|77"])");
    get<BagUI>().updateEquip(*user().findEquip(2));
    settle();
    // This reply was for Lyra's piece. Borin's label must not move although he is on display, and
    // her 77 appears once she is selected.
    EXPECT_EQ(text("lbl_5"), "140");
    tap("btn_head_1");
    EXPECT_EQ(text("lbl_5"), "77");

    tap("equip_1");
    tap("btn_sell");
    // Taken off, the piece goes back to the bag; Borin still wears the other one.
    EXPECT_EQ(get<BagUI>().bagNum(), 1);

    EquipRecord tooHigh = *user().findEquip(2);
    // Level 55 against the player's 40 is refused before anything is sent, so the list below ends
    // with the piece taken off, marked by the 0.
    tooHigh.lv = user().ulv + 15;
    get<PartnerUI>().doEquip(tooHigh);
    EXPECT_EQ(toasts().back(), "Kann keine 10 Level höhere Ausrüstung anlegen");
    EXPECT_EQ(server.sent("setPartnerEquip"), (Texts{"[8,1,1]", "[7,2,1]", "[7,0,1]"}));
}

TEST_F(PartnerTest, ABetterPieceMarksTheFightersSlot) {
    setBag("[" + piece(1, R"({"euser":1,"p1value":900})") + "]");
    enterGame();
    // A piece for another class is no gain for Borin and leaves the hub unmarked; the next one
    // fits him.
    get<BagUI>().addEquipToBag(EquipRecord::from(Value::parse(piece(2, R"({"ejob":3})"))));
    EXPECT_FALSE(shown("img_new_hire"));
    get<BagUI>().addEquipToBag(EquipRecord::from(Value::parse(piece(3))));
    EXPECT_TRUE(shown("img_new_hire"));

    tap("btn_hire");
    // The mark counts as one row more in the slot. Lyra has one fewer because only the fighter is
    // marked.
    const int marked = rows("equip_1");
    tap("btn_head_1");
    EXPECT_EQ(rows("equip_1"), marked - 1);
    tap("btn_head_2");
    EXPECT_EQ(rows("equip_1"), marked);
}

TEST_F(PartnerTest, CultivationChargesComparesAndKeepsOnlyWhatTheServerConfirms) {
    openScreen({"btn_enforce", "btn_public", "btn_enforce_3"});
    EXPECT_TRUE(alert().starts_with("Heldenpflege: Fortschrittliche Kultivierung kostet 20"));
    // Agreeing to the price is not enough: the VIP level is checked before sending, and no command
    // for this third kind goes out.
    tap("btn_yes");
    EXPECT_EQ(toasts(), Texts{"VIP 5 benötigt"});

    server.on("upPartner", R"([1,"1|6,2|9,4|5.5"])");
    tap("btn_enforce_1");
    tap("btn_cancel");
    tap("btn_enforce_2");
    EXPECT_EQ(server.sent("upPartner"), (Texts{"[8,1]", "[8,2]"}));
    EXPECT_EQ(toasts(), (Texts{"Gold -20000", "Edelstein - 20"}));
    EXPECT_EQ(user().ucoin, 980000);
    EXPECT_EQ(user().ug, 4980);
    // Strength is 10 + 2 * 40 + 10 = 100. The offer puts 6 in place of the last 10, hence 96 and
    // -4. Agility goes from 6 + 40 = 46 to 55 with the 9 on offer. Intelligence has no cultivated
    // value before or after and shows no difference.
    EXPECT_EQ(textsOf({"lbl_1", "lbl_1_new", "lbl_2_new", "lbl_3_new"}), (Texts{"100", "96( -4)", "55( +9)", "45"}));

    server.on("comfirmPartner", R"([0,"Zu spät"])");
    tap("btn_accept");
    EXPECT_EQ(toasts(), Texts{"Zu spät"});
    EXPECT_EQ(text("lbl_2"), "46");

    // The reload replaces the partner list beneath the open comparison. The offer must outlast
    // that and reach the newly loaded Borin.
    reload();
    server.on("comfirmPartner", "[1]");
    tap("btn_accept");
    EXPECT_TRUE(shown("panel_before"));
    EXPECT_EQ(text("lbl_2"), "55");
    EXPECT_EQ(text("pros_back/lbl_2"), "55");
}

TEST_F(PartnerTest, SpecialCultivationComparesTheUnlockedValues) {
    server.on("skillzhuanjing", "[1,[0.45,0.2,0.9,0.5,0.35]]");
    server.on("comfirmzhuanjing", "[1]");
    openScreen({"btn_enforce", "btn_Expertise"});
    EXPECT_EQ(textsOf({"lbl_money", "lbl_power", "lbl1_agility", "lbl1_magic"}),
              (Texts{"Spezialkultivierung: 40000 gold", "0.6/0.9", "Je 100 an Beweglichkeit bieten 30 CRI.",
                     "Lv.40 Held m. 280 extra MP."}));
    EXPECT_TRUE(shown("ProgressBar_power"));
    EXPECT_TRUE(shown("ProgressBar_agility_1"));

    // The ticked values are held fast, so agility and magic come back as 0.2 and 0.35.
    for (const char* widget : {"checkbox_agility", "checkbox_magic", "btn_train", "btn_yes"}) tap(widget);
    wait(0.1);
    EXPECT_EQ(server.sent("skillzhuanjing"), Texts{"[8,1,0,1,1,0,0]"});
    // The 40000 gold announced above, and 40 gems as well with two values ticked.
    EXPECT_EQ(user().ucoin, 960000);
    EXPECT_EQ(user().ug, 4960);
    // Agility keeps its plain form with the cap, as it was ticked; the two others show old and
    // new.
    EXPECT_EQ(textsOf({"lbl_power", "lbl_agility", "lbl_intelligence"}), (Texts{"0.6->0.45", "0.2/0.9", "0.1->0.9"}));
    EXPECT_TRUE(shown("Image_red_power"));
    EXPECT_NEAR(widget("Image_red_power").size().width, 224, 0.01);
    EXPECT_EQ(trainingButtons(), (Texts{"btn_accept", "btn_return"}));

    tap("btn_accept");
    EXPECT_FALSE(shown("Image_red_power"));
    // Stamina's growth went from 0.3 to 0.5, so HP is now 960 * 1.5 = 1440.
    EXPECT_EQ(text("lbl_26"), "1440");
}

TEST_F(PartnerTest, EveryFailureOfSpecialCultivationBringsTheButtonsBack) {
    const Texts ready{"btn_train", "btn_close"};
    server.on("skillzhuanjing", R"([0,"Zu wenig Gold"])");
    openScreen({"btn_enforce", "btn_Expertise", "btn_train", "btn_yes"});
    EXPECT_EQ(toasts(), Texts{"Zu wenig Gold"});
    // A refused training costs nothing.
    EXPECT_EQ(user().ucoin, 1000000);
    EXPECT_EQ(trainingButtons(), ready);

    server.on("skillzhuanjing", "[1,[0.9,0.9,0.9,0.9,0.9]]");
    // The question about the price was answered above and does not come again.
    tap("btn_train");
    wait(0.1);
    server.on("comfirmzhuanjing", R"([0,"Zu spät"])");
    // Two failures in a row: the offer is not accepted, and the old values cannot be fetched
    // either. HP stays at 1248, as nothing was confirmed.
    server.fail("getoldzhuanjing");
    tap("btn_accept");
    tap("btn_close");
    EXPECT_EQ(trainingButtons(), ready);
    EXPECT_EQ(text("lbl_26"), "1248");

    for (const char* failing : {"getoldzhuanjing", "skillzhuanjing"}) {
        server.fail(failing);
        tap("btn_train");
        wait(0.1);
        tap("btn_close");
        EXPECT_EQ(trainingButtons(), ready) << failing;
    }
}

TEST_F(PartnerTest, SkillRefreshSendsAndRemembersTheLocks) {
    // Four refreshes used cost 10 gems and the two locks 20 more, hence the 30 below. Level 30
    // leaves the fourth slot closed until 35.
    setUinfo(R"({"ulv":30,"partnerskill":4})");
    server.on("getPartnerskill", R"([1,"1013,104,102"])");
    openScreen({"btn_partner_skill", "list_skill/#1/checkbox", "list_skill/#3/checkbox"});
    EXPECT_EQ(color("list_skill/#1/txt_name"), UICommon::Purple);
    EXPECT_EQ(textsOf({"list_skill/#2/txt_info", "list_skill/#4/txt_info", "lbl_number"}),
              (Texts{"Aktiviert. Aktualisiere um neue Fähigkeit zu erhalten.", "Freischaltungen ab Lv.35",
                     "Refresh: 30 Edelsteine"}));
    tap("btn_refresh");
    EXPECT_EQ(alert(), "Refresh: Refresh kostet 30 Edelsteine, bist Du sicher?");
    tap("btn_yes");
    EXPECT_EQ(server.sent("getPartnerskill"), Texts{"[8,[1013,0,102,0]]"});
    // Three digits for each of four slots: 101 and 102 are locked, 000 is open. The command itself
    // carries the full 1013.
    EXPECT_EQ(storage.get("lock81"), "101000102000");

    tap("btn_close");
    EXPECT_EQ(image("skill_img_2"), "res/skill/104.png");
    tap("btn_partner_skill");
    // The price still holds the 20 gems for the locks, so the reopened dialog has read them back.
    EXPECT_EQ(text("lbl_number"), "Refresh: 30 Edelsteine");
}

TEST(PartnerRules, PricesAndCapsStepWhereTheyShould) {
    // Pairs of refreshes used and price, set at both sides of the steps: 3 is still free, 4 to 6
    // cost 10 and 7 costs 20.
    for (const auto& [used, gems] : {std::pair{3, 0}, {4, 10}, {6, 10}, {7, 20}, {12, 30}}) {
        EXPECT_EQ(skillRefreshPrice(used, 0), gems) << used;
    }
    EXPECT_EQ(numberText(growthCap(29)), "0.6");
    EXPECT_EQ(numberText(growthCap(30)), "0.7");
    // Both fit 1000 gold a level rounded to the nearest 5000: 27000 goes down and 28000 up.
    EXPECT_EQ(growthTrainingGold(27), 25000);
    EXPECT_EQ(growthTrainingGold(28), 30000);
    // A slot has room for three digits, so 21 survives its padding and 3105 comes back as 310.
    // Text that is no lock list reads as no locks.
    EXPECT_EQ(readSkillLocks(skillLocksText({0, 21, 0, 3105})), (SkillLocks{0, 21, 0, 310}));
    EXPECT_EQ(readSkillLocks("kaputt"), SkillLocks{});
}

}  // namespace
}  // namespace game
