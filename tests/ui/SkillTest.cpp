/*
 * Tests equipping skills and working with runes, using scripted replies and reading the result
 * from widgets and the user record. The skill tests cover slots opened by level, reordering,
 * selection and what happens to a change the server refuses. The rune tests follow runes as they
 * move from the bag into sockets, into a fusion and back, so most of them compare bag counts
 * before and after. Both fixtures register their replies in the constructor, and a test may
 * override them before it enters the game.
 */
#include "Model/Colors.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

class SkillTest : public GameTest {
protected:
    SkillTest() {
        // The 0 is dropped on reading, which leaves 103, 1012 and 104. The PvP id 999 is not among
        // the owned skills below, and that tab shows no skill for it.
        server.on("getEquip", R"([1,{"ep":"","skill":"103,1012,0,104","pvpskill":"999","element":""}])");
        server.on("getUserAllSkill", "[1,[110,104,1012,103,102,105]]");
    }
    void openSkills() {
        enterGame();
        tap("btn_skill");
    }
    // Reads the rows from top to bottom. A row without txt_name is an empty or locked slot, and it
    // must then have a txt_info, since that result is not checked for null.
    Texts names() {
        Texts result;
        for (const auto& row : widget("skill_list").children()) {
            const Node* name = row->find("txt_name");
            result.push_back((name ? name : row->find("txt_info"))->text());
        }
        return result;
    }
    // Swaps the slot with the one above it: moveUp(2) turns 103,1012,104 into 1012,103,104. The
    // slot number starts at 1.
    void moveUp(int slot) {
        tap(fmt::format("skill_list/#{}/btn_order", slot));
        wait(0.2);
    }
};

TEST_F(SkillTest, TheLevelDecidesWhichSlotsAreOpen) {
    setUinfo(R"({"ulv":15})");
    openSkills();
    EXPECT_EQ(text("lbl_tips"), "Ein Lv.15 Charakter kann 2 Fähigkeit(en) ausstatten.");
    // The id 1012 reads as skill 101 at grade 2, hence the numeral in the name and the picture
    // 101.png.
    EXPECT_EQ(text("skill_list/#2/txt_name"), "Wuchtschlag II");
    EXPECT_EQ(color("skill_list/#2/txt_name"), UICommon::Blue);
    EXPECT_EQ(image("skill_list/#2/img_skill"), "res/skill/101.png");
    tap("btn_pvp");
    // At level 15 two slots are open, so the third and fourth rows name the level that unlocks
    // them.
    EXPECT_EQ(names(), (Texts{"Mit keinen Fähigkeiten ausgestattet", "Antippen, um eine Fähigkeit zu wählen",
                              "Freischaltungen ab Lv.25", "Freischaltungen ab Lv.35"}));
    tap("btn_master");
    EXPECT_EQ(toasts(), Texts{"Wird auf Level 50 freigeschaltet."});
    tap("skill_list/#2/txt_info");
    EXPECT_EQ(text("lbl_title"), "Wechsel PvP-Skills");
}

TEST_F(SkillTest, ARefusedSaveBringsBackTheLastConfirmedSet) {
    openSkills();
    server.hold("setSkill");
    moveUp(2);
    // Taken after the first move, which the server will accept, and before the second, which it
    // will refuse.
    const Texts confirmed = names();
    moveUp(3);
    EXPECT_EQ(server.sent("setSkill"), (Texts{R"(["1012,103,104"])", R"(["1012,104,103"])"}));
    tap("btn_boss");
    // Replies are released in the order of the requests. This one arrives while the boss tab is
    // open, yet it must update the PvE set and leave userBossSkill empty.
    answer("setSkill", R"([1,"1012,103,0,104",777])");
    answer("setSkill", R"([0,"Nein"])");
    EXPECT_EQ(toasts(), Texts{"Nein"});
    EXPECT_EQ(user().userSkill, (SkillSet{1012, 103, 104}));
    EXPECT_EQ(user().userBossSkill, SkillSet{});
    EXPECT_EQ(user().zhanli, 777);
    tap("btn_pve");
    // Going back must show the order of the accepted save, not the one the player last arranged.
    EXPECT_EQ(names(), confirmed);
}

TEST_F(SkillTest, TheSelectionStopsAtTheSlotCountAndSavesInListOrder) {
    openSkills();
    server.on("setSkill", R"([1,"1012,102",1])");
    tap("btn_change");
    // The picker sorts the owned ids by skill: 1012, 102, 103, 104, 105, 110. The last is still
    // locked by level and therefore has no checkbox.
    EXPECT_EQ(text("list_skill/#6/txt_mp"), "Freischaltungen ab Lv.55");
    EXPECT_FALSE(shown("list_skill/#6/checkbox"));
    // Three skills are ticked on opening, so 102 fills the fourth slot and the unticked rows are
    // disabled. Unticking 104 then makes room for 105.
    tap("list_skill/#2/checkbox");
    EXPECT_FALSE(widget("list_skill/#5/checkbox").enabled());
    tap("list_skill/#4/checkbox");
    tap("list_skill/#5/checkbox");
    tap("btn_save");
    EXPECT_EQ(server.sent("setSkill"), Texts{R"(["1012,102,103,105"])"});
    // The reply names fewer skills than were sent, and its set is the one that is kept.
    EXPECT_EQ(user().userSkill, (SkillSet{1012, 102}));
    EXPECT_FALSE(isOpen("SkillSelect"));
}

TEST_F(SkillTest, TheFirstTapOnMasteryShowsItsGuide) {
    // A 0 marks the guide as not yet seen, so the tap opens it and reports it with viewGuide.
    server.on("getGuideInfo", R"([1,{"skillupgrade":0}])");
    openSkills();
    tap("btn_master");
    EXPECT_EQ(dialogs(), Texts{"Guide"});
    EXPECT_EQ(server.sent("viewGuide"), Texts{R"(["skillupgrade"])"});
}

class RuneTest : public GameTest {
protected:
    RuneTest() {
        setBag("[]", R"([{"itemid":9,"count":60},{"itemid":1012,"count":3},{"itemid":1023,"count":2},
                         {"itemid":1015,"count":3}])");
        server.on("getFuwenInfo", "[1,0,0,60]");
    }
    // Enters the game afresh on each call, which lets a test use it again after a logout. The
    // learned skills are assigned after login and before the workshop opens.
    void openWorkshop(const char* tab) {
        enterGame();
        user().allSkill = {1015, 102};
        open("SkillUpgrade");
        tap(tab);
    }
    // Scripts which runes the server picks for a grade, then taps that grade's button. The reply
    // must be registered first, because the tap requests it at once.
    void fill(int grade, const std::string& runes) {
        server.on("getFuwenByLevel", "[1," + runes + "]");
        tap(fmt::format("pnl_upgrade/btn_{}", grade));
    }
    Int held(Int itemid) { return user().getItemCount(itemid); }
};

TEST_F(RuneTest, TheFirstDrawOfEachKindIsTheCheapOne) {
    openWorkshop("btn_big_1");
    server.on("buyFuwenOnce", R"([1,[{"itemid":1034,"count":1}]])");
    // Ten draws return eleven entries. The batch is drawn twice below, giving 2 of 1043 and 20 of
    // 1041, while the panel shows ten rows.
    std::string eleven = R"({"itemid":1043,"count":1})";
    for (int i = 0; i < 10; ++i) eleven += R"(,{"itemid":1041,"count":1})";
    server.on("buyFuwenTen", "[1,[" + eleven + "]]");
    EXPECT_EQ(text("lbm_ug1") + "/" + text("lbm_ug2"), "0/1500");
    // Confirms one draw and checks the price through the gems left: 5000, then 280 less, then 1500
    // less, then 2500 less, ending at 720.
    const auto draw = [this](const char* button, const std::string& question, Int gemsLeft) {
        tap(button);
        EXPECT_EQ(alert(), "Unentschieden: " + question);
        tap("btn_yes");
        EXPECT_EQ(user().ug, gemsLeft);
    };
    draw("btn_one", "Es ist frei.", 5000);
    draw("btn_again", "Es kostet 280 Edelsteine.", 4720);
    tap("btn_return");
    draw("btn_ten", "Erster Kauf (40% Rabatt): 1500 Edelsteine", 3220);
    draw("btn_again", "Es kostet 2500 Edelsteine.", 720);
    EXPECT_EQ((SkillSet{held(1034), held(1043), held(1041)}), (SkillSet{2, 2, 20}));
    EXPECT_EQ(rows("pnl_rune"), 10);
    wait(2.1);
    EXPECT_TRUE(shown("lb_best"));
    wait(2);
    EXPECT_FALSE(shown("lb_best"));
}

TEST_F(RuneTest, SocketsBorrowRunesOfOneGradeFromTheBag) {
    openWorkshop("btn_big_2");
    tap("btn_ronghe");
    // An empty object instead of a list means there is no rune of this grade.
    fill(1, "{}");
    EXPECT_EQ(toasts(), (Texts{"Bitte setze Runen ein bevor Du verschmilzt.", "Du hast keine solche Rune."}));
    fill(5, "[1015,1015,1015]");
    // Three grade 5 runes yield 250 pieces each; they are not fused for a chance of success.
    EXPECT_EQ(text("lb_ronghe"), "Stücke generiert: 750");
    fill(2, "[1012,1012]");
    // Filling with another grade hands the earlier runes back: 1015 returns to 3, while two of the
    // three 1012 are now in sockets.
    EXPECT_EQ((SkillSet{held(1015), held(1012)}), (SkillSet{3, 1}));
    tap("img_5");
    EXPECT_EQ(rows("item_list"), 1);
    tap("item_1012/btn_select");
    // Each socketed rune adds 20%, so the third one raises 40% to 60%.
    EXPECT_EQ(text("lb_ronghe"), "Erfolg: 60%");
    EXPECT_EQ(color("lb_ronghe"), UICommon::BlueE);
    tap("img_1");
    EXPECT_EQ(held(1012), 1);

    server.hold("getFuwenByLevel");
    tap("pnl_upgrade/btn_3");
    tap("btn_close2");
    // The reply arrives after the panel was closed. It must not take a 1023 from the bag, and
    // closing has already returned the 1012s.
    answer("getFuwenByLevel", "[1,[1023]]");
    EXPECT_EQ((SkillSet{held(1012), held(1023)}), (SkillSet{3, 2}));
}

TEST_F(RuneTest, NoSocketedRunePassesToTheNextLogin) {
    openWorkshop("btn_big_2");
    fill(2, "[1012,1012]");
    back();
    tap("btn_yes");
    openWorkshop("btn_big_2");
    // The bag holds all three runes again, and the sockets start empty at 0%.
    EXPECT_EQ(held(1012), 3);
    EXPECT_EQ(text("lb_ronghe"), "Erfolg: 0%");
}

TEST_F(RuneTest, AFusionIsSettledAgainstTheRunesThatWereSent) {
    openWorkshop("btn_big_2");
    server.hold("upgradeFuwen1");
    fill(2, "[1012,1012]");
    tap("btn_ronghe");
    answer("upgradeFuwen1", R"([0,"Nein"])");
    EXPECT_EQ(text("lb_ronghe"), "Erfolg: 40%");
    tap("btn_ronghe");
    // A second tap while the fusion is pending sends nothing, so the two requests on record are
    // the refused one and this one.
    tap("btn_ronghe");
    EXPECT_EQ(server.sent("upgradeFuwen1"), Texts(2, R"(["1012,1012"])"));
    // Changes the sockets before the reply. The fusion must still consume the two 1012 it was sent
    // with, and both 1023 end up in the bag.
    fill(3, "[1023]");
    answer("upgradeFuwen1", R"([1,[{"itemid":1013,"count":1}],60])");
    EXPECT_EQ((SkillSet{held(1012), held(1023), held(1013)}), (SkillSet{1, 2, 1}));
    EXPECT_EQ(text("lb_success"), "Rune: Wuchtschlag III");

    fill(3, "[1023]");
    wait(2.5);
    EXPECT_EQ(text("lb_ronghe"), "Erfolg: 20%");
    tap("btn_ronghe");
    EXPECT_EQ(
        alert(),
        "Fusionieren: Fähigkeiten einiger Runen zum Verschmelzen wurden noch nicht erlernt, wirklich fortfahren?");
    tap("btn_yes");
    // Code 2 is a failed fusion. It grants 30 pieces, and the last number is the new total: 60 +
    // 30 = 90.
    answer("upgradeFuwen1", R"([2,[{"itemid":9,"count":30}],90])");
    EXPECT_EQ(texts("pnl_fail").back(), "Du erhälst: Runenstück*30");
    EXPECT_EQ(held(9), 90);
    wait(2.1);
    EXPECT_FALSE(shown("pnl_fail"));
}

TEST_F(RuneTest, AnExchangePaysThePiecesThatTheReplyNames) {
    openWorkshop("btn_big_3");
    // Item 9 is the price here, not a gain: 60 - 50 leaves the 10 that ends the reply. That is why
    // the toast names the rune alone.
    server.on("exchangeFuwen", R"([1,[{"itemid":9,"count":50},{"itemid":1012,"count":1}],10])");
    tap("list_exchange_2/#1/btn_convert");
    EXPECT_EQ(server.sent("exchangeFuwen"), Texts{"[1012]"});
    EXPECT_EQ(toasts(), Texts{"Du erhälst: Rune: Wuchtschlag II"});
    EXPECT_EQ(text("lb_pic"), "Runenstück: 10");
    EXPECT_EQ((SkillSet{held(9), held(1012)}), (SkillSet{10, 4}));
    tap("btn_exchange_5");
    EXPECT_EQ(text("list_exchange_5/#1/lb_cost"), "Kosten 2500 Stücke.");
}

}  // namespace
}  // namespace game
