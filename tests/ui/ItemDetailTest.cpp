#include "UI/Dialog/Item/ItemDetail.h"
#include "tests/support/GameTest.h"
#include "tests/support/PlayTest.h"

namespace game {
namespace {

class ItemDetailTest : public GameTest {
protected:
    ItemDetailTest() {
        setBag("[]",
               R"([{"itemid":4,"count":12},{"itemid":11,"count":1},{"itemid":12,"count":2},{"itemid":61,"count":3},
                   {"itemid":103,"count":1},{"itemid":105,"count":1},{"itemid":1012,"count":2}])",
               R"([{"itemid":71,"count":2,"endts":1800090000,"buffts":7200},
                   {"itemid":71,"count":9,"endts":1800500000,"buffts":7200},
                   {"itemid":81,"count":1,"endts":1800090000,"buffts":1},
                   {"itemid":91,"count":1,"endts":1800090000,"buffts":0}])");
    }
    void show(Int itemid) { get<UiModule>().showDialog<ItemDetail>(itemid); }
    void showTimed(Int itemid, Int endts = 1800090000) {
        get<UiModule>().showDialog<ItemDetail>(itemid, TimeItem{.itemid = itemid, .endts = endts});
    }
    std::string count() { return text("item_img"); }
};

TEST_F(ItemDetailTest, TheLastBossTicketLeavesTheDialogOpenUntilATapBesideTheButtons) {
    enterGame();
    const Int challenges = user().pvb;
    server.on("useItem", "[1]");
    switchTo("bagUI");
    tap("btn_item");
    tap("item_11");
    tap("btn_use");
    EXPECT_EQ(server.sent("useItem"), Texts{"[11]"});
    EXPECT_EQ(toasts(), Texts{"Verwendet"});
    EXPECT_EQ(user().pvb, challenges + 1);
    EXPECT_EQ(count(), "x0");
    tap("pnl_info");
    EXPECT_FALSE(isOpen("ItemDetail"));
    EXPECT_FALSE(shown("item_11"));
}

TEST_F(ItemDetailTest, MedalsNeedAnAdvancedClassAndCostWhatTheReplyNames) {
    enterGame();
    server.on("useItems", "[1,30,3]");
    show(61);
    tap("btn_one");
    user().senior = 4;
    tap("btn_ten");
    EXPECT_EQ(server.sent("useItems"), Texts{"[61,10]"});
    EXPECT_EQ(toasts(), (Texts{"Nicht verfügbar", "Verbesserte Medaillen Exp 30*"}));
    EXPECT_EQ(user().seniorexp, 30);
    EXPECT_EQ(count(), "x0");
}

TEST_F(ItemDetailTest, BuildingClosesTheDialogEitherWay) {
    enterGame();
    server.on("useItem", R"([0,"Tasche voll"])");
    show(4);
    tap("btn_build");
    EXPECT_EQ(alert(), "HINWEIS: Tasche voll");
    EXPECT_FALSE(isOpen("ItemDetail"));
    tap("btn_close");

    server.on("useItem", "[1," + piece(55) + "]");
    show(4);
    tap("btn_build");
    EXPECT_EQ(toasts(), Texts{"Erhalt von: Lv10 Waldschwert"});
    EXPECT_EQ(user().getItemCount(4), 2);
    EXPECT_TRUE(user().findEquip(55));
    EXPECT_EQ(dialogs(), Texts{"EquipDetail"});
}

TEST_F(ItemDetailTest, ALateReplyBooksItsOwnItemAndLeavesTheNextShowingAlone) {
    enterGame();
    server.hold("upgradeSkill");
    show(1012);
    tap("btn_use");
    tap("btn_close");
    show(4);
    answer("upgradeSkill", R"([1,[1012,102],["1012"],4321,[102],{}])");
    EXPECT_EQ(server.sent("upgradeSkill"), Texts{"[1012]"});
    EXPECT_EQ(user().getItemCount(1012), 1);
    EXPECT_EQ(user().userSkill, (SkillSet{1012, 102}));
    EXPECT_EQ(user().userPvpSkill, SkillSet{1012});
    EXPECT_EQ(user().userCvcSkill, SkillSet{102});
    EXPECT_EQ(user().zhanli, 4321);
    EXPECT_EQ(count(), "x12");
}

TEST_F(ItemDetailTest, GemsDissolveFromLevelFourAndComeOutOfBags) {
    enterGame();
    show(103);
    EXPECT_FALSE(shown("btn_gem_dec"));
    show(105);
    EXPECT_EQ(text("time_des"), "Zu Erhalt von Lv3 Rubin 3");
    user().ulv = 14;
    tap("btn_gem");
    tap("btn_gem_dec");
    EXPECT_EQ(toasts(), (Texts{"Freischaltung bei Lv15", "Schmuckauflösung ist bei Lv15 verfügbar."}));

    user().ulv = 15;
    server.on("downGem", R"([1,[{"itemid":103,"count":3}]])");
    tap("btn_gem_dec");
    EXPECT_EQ(alert(), "Bestätigen: Schmuck zum Erhalt von Lv3 Rubin 3 wirklich auflösen?");
    tap("btn_yes");
    EXPECT_EQ(server.sent("downGem"), Texts{"[105]"});
    EXPECT_EQ(toasts(), (Texts{"Aufgelöst", "Du erhälst: Lv3 Rubin*3"}));
    EXPECT_FALSE(isOpen("ItemDetail"));

    server.on("openGem", "[1,[101,103]]");
    show(12);
    tap("btn_ten");
    wait(0.3);
    EXPECT_EQ(server.sent("openGem"), Texts{"[12,10]"});
    EXPECT_EQ(toasts(), (Texts{"Besitz von ein Lv1 Rubin.", "Besitz von ein Lv3 Rubin."}));
    EXPECT_EQ(user().getItemCount(103), 5);
    EXPECT_FALSE(isOpen("ItemDetail"));
}

TEST_F(ItemDetailTest, ATimedItemIsUsedByItsExpiry) {
    enterGame();
    server.on("useBuff", "[1]");
    showTimed(71);
    EXPECT_EQ(text("time_des"), "Verschwindet in （2027Jahr01Monat16day09Stunde）");
    tap("btn_use");
    EXPECT_EQ(count(), "x1");
    tap("btn_use");
    EXPECT_FALSE(isOpen("ItemDetail"));
    EXPECT_EQ(server.sent("useBuff"), Texts(2, "[71,1800090000]"));
    EXPECT_EQ(user().getItemCount(71), 9);
    toasts();

    server.on("useActItem", R"([1,[{"itemid":2,"count":20}]])");
    showTimed(81);
    tap("btn_use");
    EXPECT_EQ(toasts(), (Texts{"Verwendet", "Du erhälst: Edelsteine*20"}));

    showTimed(91);
    EXPECT_TRUE(shown("time_des") && shown("btn_close1") && !shown("btn_use"));
    showTimed(71, 5);
    EXPECT_TRUE(!shown("time_des") && shown("btn_close1") && !shown("btn_use"));
}

class ItemPlayTest : public PlayTest {};

TEST_F(ItemPlayTest, EveryUseLeavesTheHoldingsEqualToTheLedger) {
    playAs("veteran");
    stopFights();
    wait(60);
    const auto use = [this](Int itemid, const ItemDetail::Source& source, const Texts& taps) {
        const Int before = user().getItemCount(itemid);
        get<UiModule>().showDialog<ItemDetail>(itemid, source);
        for (const std::string& path : taps) tap(path);
        EXPECT_LT(user().getItemCount(itemid), before) << itemid;
    };
    for (const Int itemid : {12, 13, 62}) use(itemid, {}, {"btn_ten"});
    for (const Int itemid : {11, 1013}) use(itemid, {}, {"btn_use"});
    use(105, {}, {"btn_gem_dec", "btn_yes"});
    for (const TimeItem& timed : std::vector(user().userTimeItems)) {
        if (timed.isUsable()) use(timed.itemid, timed, {"btn_use"});
    }
    use(4, {}, {"btn_build"});
    expectHoldingsMatchLedger();
}

}  // namespace
}  // namespace game
