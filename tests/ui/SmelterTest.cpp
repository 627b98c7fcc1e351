/*
 * Tests the smelter and the two forges reached from it, using scripted replies. The constructor
 * fills the bag, registers the forge state and logs in, so a test begins on the main screen with
 * three pieces of equipment. Smelting raises a shared point balance that forging spends, which is
 * why many tests end by reading the points label or the bag. Because btn_ronglian first opens the
 * smelter and then smelts, the order of taps matters.
 */
#include "UI/Dialog/Forge/EquipRonglian.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

class SmelterTest : public GameTest {
protected:
    SmelterTest() {
        // Piece 7 has four stars and triggers a question before smelting, 8 is plain, and 9 is
        // locked and left out of the selection. Item 8 is the reputation that the special forge
        // spends.
        setBag(fmt::format("[{},{},{}]", piece(7, R"({"star":4})"), piece(8), piece(9, R"({"lock":1})")),
               R"([{"itemid":8,"count":30000}])");
        server.on("getForgeInfonew", "[1," + state() + "]");
        enterGame();
    }
    // Builds a full forge record and then replaces the given fields, so a test names just what
    // differs. In the format string, single empty braces are placeholders and doubled ones are
    // literal braces.
    static std::string state(const std::string& fields = "{}") {
        Value record = Value::parse(fmt::format(
            R"({{"forgepoint":"25000","forgets":{},"forgeneed":200,"type":"item","item":11,"equip2":{},"equip3":{},
                 "dz3":0,"resettime":1,"refreshcost":20}})",
            wholePart(kStartTime), piece(0), piece(0, R"({"ejob":2})")));
        for (const auto& [key, value] : Value::parse(fields).members()) record.set(key, value);
        return record.dump();
    }
};

TEST_F(SmelterTest, SmeltingAsksAboutOrangePiecesAndBooksTheWholeYield) {
    server.on("delEquipnew", R"([0,"Zu heiß"])");
    tap("btn_ronglian");
    tap("btn_ronglian");
    tap("btn_yes");
    EXPECT_EQ(toasts(), Texts{"Erfolglos: Zu heiß"});

    server.on("delEquipnew", "[1,160,[[6," + piece(20, R"({"advp":14})") + R"(]],0,[{"itemid":10,"count":2}]])");
    tap("btn_ronglian");
    tap("btn_yes");
    // The refused attempt keeps its selection, so the second request names the same two pieces.
    EXPECT_EQ(server.sent("delEquipnew"), (Texts{R"(["8,7"])", R"(["8,7"])"}));
    tap("btn_ronglian");
    EXPECT_EQ(toasts(), (Texts{"Beendet! Du hast: Schmelz Pkte*160", "Bonus: Lv10 Waldschwert", "Du erhälst: Staub*2",
                               "Wähle Ausrüstung zum Verschmelzen!"}));
    // The yield of 160 is added to the 25000 points of the forge state.
    EXPECT_EQ(text("lbl_ronglian"), "Schmelzpunkte: 25160");
    EXPECT_TRUE(user().findEquip(20) && !user().findEquip(7) && !user().findEquip(8));
}

TEST_F(SmelterTest, AReplyToAClosedSmelterLeavesThePickersTicksAlone) {
    server.hold("delEquipnew");
    // Opening the picker and tapping its second row drops piece 7, which leaves 8 alone and needs
    // no confirmation. The last tap reopens the picker before the reply arrives.
    for (const char* control :
         {"btn_ronglian", "item_img_1", "equip_list/#2", "btn_ok", "btn_ronglian", "item_img_1"}) {
        tap(control);
    }
    EXPECT_EQ(server.sent("delEquipnew"), Texts{R"(["8"])"});
    answer("delEquipnew", "[1,10,[],0,[]]");
    EXPECT_EQ(dialogs(), Texts{"BagSelect"});
    tap("btn_ok");
    // Called to discard the toasts so far, so the next check sees the new one alone.
    toasts();
    tap("btn_ronglian");
    EXPECT_EQ(toasts(), Texts{"Wähle Ausrüstung zum Verschmelzen!"});
}

TEST_F(SmelterTest, TheForgeWaitsForItsStateWhichStaysFreshForAMinute) {
    server.hold("getForgeInfonew");
    tap("btn_ronglian");
    tap("btn_newequip");
    EXPECT_EQ(toasts(), Texts{"Wird geladen, bitte warten..."});
    get<EquipRonglian>().openDazao();
    // Two state requests are pending, and the first reply must not open the forge.
    answer("getForgeInfonew", "[1," + state() + "]");
    EXPECT_FALSE(isOpen("EquipRonglianDazao"));
    answer("getForgeInfonew", "[1," + state() + "]");
    tap("btn_close");
    EXPECT_EQ(dialogs(), Texts{"EquipRonglian"});

    tap("btn_auto_select");
    EXPECT_EQ(server.sent("getForgeInfonew").size(), 2U);
    // Within a minute the stored state is reused, so the count stays at 2; after 61 seconds the
    // same tap fetches again.
    wait(61);
    tap("btn_auto_select");
    EXPECT_EQ(server.sent("getForgeInfonew").size(), 3U);
}

TEST_F(SmelterTest, OffersAreMarkedWhenBetterAndRefreshesCostGemsOnceTheFreeOnesAreGone) {
    for (const char* control : {"btn_ronglian", "btn_newequip", "btn_3"}) tap(control);
    // The third offer has ejob 2 and is not marked, while the second, otherwise alike, is.
    EXPECT_FALSE(shown("Image_new"));
    tap("btn_2");
    EXPECT_TRUE(shown("Image_new"));
    // One free refresh was left, so this one asks nothing. The reply sets resettime to 0, which
    // makes the next refresh cost 20 gems after a confirmation.
    server.on("resetForgenew2", "[1," + state(R"({"resettime":0})") + "]");
    tap("btn_refresh");
    EXPECT_EQ(server.sent("resetForgenew2"), Texts{"[2]"});

    tap("btn_1");
    EXPECT_FALSE(shown("Image_new") || shown("equip_img"));
    server.on("resetForgenew", "[1," + state(R"({"forgeneed":25001})") + "]");
    tap("btn_refresh");
    tap("btn_yes");
    EXPECT_EQ(toasts(), Texts{"Edelsteine - 20"});
    EXPECT_EQ(user().ug, 4980);
    // The next piece needs 25001 points and 25000 are there, so the label turns red.
    EXPECT_EQ(color("lbl_ronglian"), UICommon::Red);
    EXPECT_EQ(user().userEquips.size(), 3U);
}

TEST_F(SmelterTest, ForgingGrantsTheResultAndLaterMasterPiecesCostGems) {
    for (const char* control : {"btn_ronglian", "btn_newequip"}) tap(control);
    server.on("dazaoForgeEquip", "[1," + state(R"({"dz3":2})") + R"(,{"type":"item","item":41}])");
    tap("btn_dazao");
    EXPECT_EQ(user().getItemCount(41), 1);

    server.on("dazaoForgeEquip2",
              "[1," + state(R"({"dz3":7,"forgepoint":5})") + R"(,{"type":"equip","equip":[6,)" + piece(20) + "]}]");
    for (const char* control : {"btn_3", "btn_dazao", "btn_yes"}) tap(control);
    EXPECT_EQ(server.sent("dazaoForgeEquip2"), Texts{"[3]"});
    // With dz3 at 2 the piece cost 50 gems; the reply raises it to 7 and the price to 200.
    EXPECT_EQ(text("lbl_sprite"), "Kosten: 200 Edelsteine");
    server.on("dazaoForgeEquip2", R"([0,"Zu wenig"])");
    for (const char* control : {"btn_dazao", "btn_yes", "btn_close"}) tap(control);
    EXPECT_EQ(toasts(), (Texts{"Du erhälst: Bronzehammer", "Edelsteine - 50", "Du erhälst: Lv10 Waldschwert",
                               "Versagt: Zu wenig"}));
    // Only the first attempt was charged: the refused one leaves 4950.
    EXPECT_EQ(user().ug, 4950);
    EXPECT_TRUE(user().findEquip(20));
    EXPECT_EQ(text("lbl_ronglian"), "Schmelzpunkte: 5");
}

TEST_F(SmelterTest, TheSpecialForgeOffersEachSlotTwiceAndEndsOnTheNewPiece) {
    server.on("dazaoAdvEquip", R"([0,"Zu wenig"])");
    server.on("dazaoAdv2Equip", "[1," + piece(20, R"({"advp":24046,"advlv":1})") + ",19000]");
    for (const char* control : {"btn_ronglian", "btn_teshu", "list_equip/#1/btn_dazao", "btn_yes"}) tap(control);
    // Row 1 is sent as dazaoAdvEquip, while row 16, the leggings with two attributes, goes out as
    // dazaoAdv2Equip.
    EXPECT_EQ(server.sent("dazaoAdvEquip"), Texts{"[1111]"});
    EXPECT_EQ(rows("list_equip"), 20);
    EXPECT_EQ(text("lbl_mycredit"), "Rep: 30000");

    tap("list_equip/#16/btn_dazao");
    EXPECT_EQ(alert(),
              "Schmieden (Leggins): Um das Artefakt mit zwei Attributen herzustellen (Leggins), sind 20000Ruf und "
              "20000 Schmelzpunkte erforderlich.");
    tap("btn_yes");
    EXPECT_EQ(toasts(), (Texts{"Zu wenig", "Du erhälst: Lv10 Waldschwert"}));
    EXPECT_EQ(user().getItemCount(kItemReputation), 10000);
    EXPECT_EQ(dialogs(), Texts{"EquipDetail"});
    tap("btn_close");
    tap("btn_ronglian");
    // The reply's last number is the points taken: 25000 - 19000 = 6000, although the prompt
    // quoted 20000.
    EXPECT_EQ(text("lbl_ronglian"), "Schmelzpunkte: 6000");
}

}  // namespace
}  // namespace game
