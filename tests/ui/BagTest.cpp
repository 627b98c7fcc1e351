/*
 * Tests the bag, the gear page, the equipment and item pickers and the enchanting guide through
 * their widgets. A test scripts the bag before it enters the game, because entry loads it, and
 * scripts each later reply before the tap that needs it. Pieces are numbered from 1 by their place
 * in the list given to enterWith, and these ids come back in widget names such as "piece_2", in
 * requests and in expected lists. Reading the toasts empties them, so a check sees those since the
 * last reading.
 */
#include <gmock/gmock.h>

#include "Model/SmelterState.h"
#include "UI/Bag/BagUI.h"
#include "UI/Dialog/Equipment/BagSelect.h"
#include "UI/Dialog/Equipment/EquipDetail.h"
#include "UI/Dialog/Equipment/ItemSelect.h"
#include "UI/Dialog/Shell/Guide.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

using testing::Contains;
using Ids = std::vector<Int>;

class BagTest : public GameTest {
protected:
    /// Enters with pieces 1, 2, ..., each given by the fields in which it differs.
    void enterWith(const Texts& fields, const std::string& items = "[]", const std::string& timedItems = "[]") {
        std::string pieces;
        Int eid = 0;
        // The id comes from the position, so adding a piece in the middle renumbers those after
        // it. The text "{}" stands for a piece with default fields, and an empty list gives "[]".
        for (const std::string& own : fields) pieces += (pieces.empty() ? "" : ",") + piece(++eid, own);
        setBag("[" + pieces + "]", items, timedItems);
        enterGame();
    }

    /// The ids in the names of a list's cells or rows.
    Ids listed(const std::string& list) {
        Ids ids;
        for (const engine::NodePtr& cell : widget(list).children())
            ids.push_back(toint(split(cell->name(), '_').back()));
        return ids;
    }

    /// A list may turn out longer than it seemed as its rows are made.
    void scrollToEnd(const std::string& name) {
        auto& list = static_cast<ScrollView&>(widget(name));
        while (list.scrolled() < list.range()) list.scrollToBottom();
    }

    Ids ticked() {
        Ids ids;
        for (const EquipRecord& piece : picker().tickedPieces()) ids.push_back(piece.eid);
        return ids;
    }

    BagUI& bag() { return get<BagUI>(); }
    BagSelect& picker() { return get<BagSelect>(); }
};

TEST_F(BagTest, GrantsEachKindOfGoodAndAnnouncesTheKnownOnes) {
    enterGame();
    // Counts come as text or as numbers, and for item 6 the count is a whole piece instead of a
    // number. Item 777777 is unknown and must pass without a toast.
    const auto stacks = Value::parse(fmt::format(
        R"([{{"itemid":"1","count":"50"}},{{"itemid":777777,"count":1}},{{"itemid":10,"count":4}},
            {{"itemid":6,"count":{}}},{{"itemid":6,"count":{}}}])",
        piece(1, R"({"lv":14})"), piece(2, R"({"advp":1001,"etype":14})")));
    bag().addItemArr(stacks.records<ItemStack>());
    EXPECT_EQ(toasts(), (Texts{"Du erhälst: Gold*50", "Du erhälst: Staub*4", "Besitz: Lv.10 Grün Waffe",
                               "Besitz: Lv.10 Doppelattribute-Artefakt Ring"}));
    bag().grantRewards({{777777, 1}, ItemStack::of(EquipRecord{.eid = 3, .etype = 1, .star = 4, .lv = 5, .advp = 7})});
    EXPECT_EQ(toasts(), Texts{"Besitz: Lv.5 Orange Waffe"});

    bag().addItem(kItemSmeltingPoints, 5);
    bag().reduceItem(kItemDust, 9);
    EXPECT_EQ(user().ucoin, 1'000'050);
    // Gold goes to ucoin, and neither the smelting points nor the unknown item leave a stack.
    // Taking 9 from 4 dust stops at 0 and keeps the entry.
    EXPECT_EQ(user().userItems, (std::map<Int, Int>{{kItemDust, 0}}));
    EXPECT_EQ(bag().bagNum(), 3);
    EXPECT_TRUE(get<SmelterState>().needRefresh);
}

TEST_F(BagTest, OnlyBetterGearAndAFullBagRaiseTheirBadges) {
    // Room for three pieces, where the worn piece 1 takes none.
    setUinfo(R"({"bag":3})");
    enterWith({R"({"euser":1})"});
    const auto gain = [this](Int eid, const char* fields) {
        bag().addEquipToBag(EquipRecord::from(Value::parse(piece(eid, fields))));
    };
    gain(2, R"({"p1value":1,"p2value":2})");
    // A high value alone is not enough: this piece is for another class, so the badge stays off.
    // Two of the three places are now taken.
    gain(3, R"({"p2value":900,"ejob":2})");
    EXPECT_FALSE(shown("img_new_equip"));
    EXPECT_FALSE(shown("img_max_bag"));
    // This one is both better than the worn piece and the third in the bag, so it raises both
    // badges at once.
    gain(4, R"({"p2value":900})");
    EXPECT_TRUE(shown("img_new_equip"));
    EXPECT_TRUE(shown("img_max_bag"));
    bag().removeEquipFromBag(2);
    EXPECT_FALSE(shown("img_max_bag"));
}

TEST_F(BagTest, EntrySurvivesARefusedBagAndRetriesTheGear) {
    // The two refusals are treated differently. Without a bag the entry goes on after a toast, but
    // without the gear it stops at an alert whose closing sends the request again.
    server.on("getBag", R"([0,"Keine Tasche"])");
    server.on("getEquip", R"([0,"Später"])");
    reachLoginScreen();
    logIn();
    wait(1);
    EXPECT_THAT(toasts(), Contains("Keine Tasche"));
    EXPECT_EQ(alert(), "Ausrüstung laden: Später");

    server.fail("getEquip");
    tap("btn_close");
    wait(3);
    EXPECT_THAT(alert(), testing::StartsWith("Netzwerkfehler"));
    // One request was refused and one failed on the network, so the retry works after either kind
    // of error.
    EXPECT_EQ(server.sent("getEquip").size(), 2U);

    server.on("getEquip", R"([1,{"ep":"1|7","skill":"0,101,0,102","element":"10003"}])");
    tap("btn_close");
    wait(3);
    reachHub();
    // The zeros in the skill text are empty places and do not enter the set.
    EXPECT_EQ(user().userSkill, (SkillSet{101, 102}));
    tap("btn_equip");
    EXPECT_EQ(text("lbl_ele1"), "Feuer Lv.3");
    EXPECT_EQ(text("lbl_1"), numberText(user().attributeSheet().value(kPropStrength)));
}

TEST_F(BagTest, OrdersAndFiltersTheUnwornPieces) {
    // Each piece differs from the first in one respect, so that the order shows which respect
    // counts more. Pieces 7 and 8 are worn by different wearers and must both be missing.
    enterWith({"{}", R"({"p2value":90})", R"({"star":3,"etype":14})", R"({"uplv":1})", R"({"sock":1,"gemstr":"0"})",
               R"({"advp":7})", R"({"euser":1})", R"({"euser":101})"});
    tap("btn_bag");
    // From the front: artifact, socketed, upgraded, higher star, higher value, plain.
    EXPECT_EQ(listed("scv_equipList"), (Ids{6, 5, 4, 3, 2, 1}));

    tap("btn_filter");
    // The counts cover unworn pieces only: of the six, five are of type 1 and one is the ring.
    EXPECT_EQ(text("btn_type_1") + text("btn_star_3") + text("btn_ismain") + text("btn_all"),
              "Haupt-H*5Lila*1Artefakt*1Alle*6");
    tap("btn_type_14");
    EXPECT_EQ(listed("scv_equipList"), Ids{3});
    EXPECT_EQ(text("lbl_filtername") + " " + text("bag_capacity"), "Ring 1/50");
    // Tapping the tab again drops the filter.
    tap("btn_bag");
    EXPECT_EQ(text("lbl_filtername") + " " + text("bag_capacity"), "Alles 6/50");
}

TEST_F(BagTest, ALongBagHoldsOnlyTheCellsInViewAndKeepsItsPlaceAfterALock) {
    enterWith(Texts(500, "{}"));
    tap("btn_bag");
    static_cast<ScrollView&>(widget("scv_equipList")).scrollToBottom();
    // Cells exist only near the visible part, so piece 500 can be tapped only after scrolling to
    // it.
    EXPECT_LT(rows("scv_equipList"), 50);

    server.on("lockEquip", R"([1,"Gesperrt",1])");
    tap("piece_500");
    tap("btn_lock");
    EXPECT_EQ(text("btn_lock"), "Freischalten");
    tap("btn_up");
    tap("btn_sell");
    // The first toast is the server's reply; the other two are refusals of the upgrade and the
    // sale.
    EXPECT_EQ(toasts(), (Texts{"Gesperrt", "Ausrüstung gesperrt.", "Ausrüstung gesperrt."}));
    tap("btn_close");
    // Both refusals are made in the client, so nothing but the lock was sent.
    EXPECT_EQ(server.sentNames(), Texts{"lockEquip"});
    EXPECT_TRUE(user().findEquip(500)->isLocked());
    // The cell would not exist if the list had jumped back to its top.
    EXPECT_TRUE(shown("piece_500"));
}

TEST_F(BagTest, SortsItemsOntoTheirTabsAndReloadsTimedOnesAfterAGrant) {
    // The 5 in s1 belongs to item 3: with the stack of 2 it gives the "x7" expected below.
    setUinfo(R"({"s1":5})");
    enterWith({}, R"([{"itemid":3,"count":2},{"itemid":7,"count":1},{"itemid":9,"count":1},{"itemid":11,"count":0},
                      {"itemid":51,"count":1},{"itemid":101,"count":1},{"itemid":1011,"count":1}])",
              R"([{"itemid":72,"count":1,"endts":9},{"itemid":71,"count":1,"endts":9}])");
    tap("btn_bag");
    tap("btn_item");
    // Item 11 has a count of 0 and is left out; the other missing ids belong elsewhere, such as 9
    // and 1011 on the next tab.
    EXPECT_EQ(listed("scv_equipList"), (Ids{3, 101}));
    EXPECT_THAT(texts("item_3"), Contains("x7"));
    EXPECT_FALSE(shown("btn_sellmul"));
    tap("btn_fuwen");
    EXPECT_EQ(listed("scv_equipList"), (Ids{9, 1011}));
    // A timed stack is found by its id and its end together. Taking 3 from the single 72 removes
    // it, while the end of 8 matches no stack of 71, which therefore stays.
    bag().addTimeItem(72, 9, -3);
    bag().addTimeItem(71, 8, -1);
    tap("btn_buff");
    EXPECT_EQ(listed("scv_equipList"), Ids{71});

    server.on("getBagBuff", R"([1,[{"itemid":81,"count":1,"endts":9}]])");
    // Granting a timed item makes the tab's data stale. It is fetched once, however often the tab
    // is tapped afterwards.
    bag().addItem(81, 1);
    tap("btn_buff");
    tap("btn_buff");
    EXPECT_EQ(listed("scv_equipList"), Ids{81});
    EXPECT_EQ(server.sent("getBagBuff").size(), 1U);
}

TEST_F(BagTest, SellsInBulkOnlyPlainPiecesAndBuysRoom) {
    enterWith({"{}", R"({"lock":1})", R"({"enclv":1})", R"({"advp":7})", R"({"star":2})"});
    tap("btn_bag");
    tap("btn_sellmul");
    // The label counts all three plain-star pieces, including the locked and the enchanted one,
    // although the sale below removes only piece 1.
    EXPECT_EQ(text("lbl_star_1"), "Grün*3");
    server.on("sellEquipByStar", "[1,300,4,1]");
    tap("btn_star_1");
    EXPECT_EQ(server.sent("sellEquipByStar"), Texts{"[1]"});
    EXPECT_EQ(toasts(), Texts{"Verkauft1Erhalten300Gold 4 Essenz"});
    // Piece 1 is gone. The lock, the enchantment and the artifact each protected a piece, and
    // piece 5 has another star.
    EXPECT_EQ(listed("scv_equipList"), (Ids{4, 5, 2, 3}));
    EXPECT_EQ(user().ucoin, 1'000'300);

    setUinfo(R"({"bag":60})");
    server.on("buyBag", R"([1,{"bag":"60"}])");
    tap("btn_buycap");
    EXPECT_EQ(alert(), "Taschenplätze kaufen: 100 Edelsteine für 10 Taschenplätze\nhinzufügen. Kann 15 Mal erwerben.");
    tap("btn_yes");
    // The reply gives the new capacity as text, and it must arrive as the number 60.
    EXPECT_EQ(text("bag_capacity"), "4/60");
    EXPECT_EQ(user().bag, 60);
}

TEST_F(BagTest, AsksBeforeSellingAnOrangePieceAndKeepsARefusedOne) {
    enterWith({R"({"star":4})", "{}"});
    tap("btn_bag");
    server.on("sellEquip", R"([0,"Nein"])");
    tap("piece_2");
    tap("btn_sell");
    // A refused sale shows the server's reason, and piece 2 stays in the bag to the end of the
    // test.
    EXPECT_EQ(toasts(), Texts{"FehlgeschlagenNein"});

    server.on("sellEquip", "[1,500,3,2]");
    tap("piece_1");
    tap("btn_sell");
    // Still only the earlier request for piece 2: the orange piece is not sent before the question
    // is answered.
    EXPECT_EQ(server.sent("sellEquip"), Texts{"[2]"});
    tap("btn_yes");
    EXPECT_EQ(toasts(), Texts{"Du erhälst: 500Gold3 Essenz2Staub"});
    EXPECT_EQ(listed("scv_equipList"), Ids{2});
    // The reply lists gold, essence and dust in that order after the status.
    EXPECT_EQ(user().userItems, (std::map<Int, Int>{{kItemEssence, 3}, {kItemDust, 2}}));
}

TEST_F(BagTest, ChangesRewearsAndTakesOffGear) {
    enterWith({R"({"euser":1})", R"({"lv":64})", R"({"lv":65,"p2value":90})", R"({"ejob":2,"p2value":900})",
               R"({"etype":14})"});
    server.on("setEquip", R"([1,"1|9",)" + uinfo(R"({"zhanli":6000})") + "]");
    tap("btn_equip");
    tap("equip_1");
    tap("btn_change");
    // The piece for another class comes last in spite of its value of 900, and the ring is missing
    // because it does not fit this slot.
    EXPECT_EQ(listed("equip_list"), (Ids{3, 2, 4}));
    EXPECT_THAT(texts("row_4"), Contains("Klasse stimmt nicht überein"));
    // Level 65 is refused in the client, while level 64 below is just low enough. The list of
    // requests further down shows none for piece 3.
    tap("row_3/btn_sell");
    EXPECT_EQ(toasts(), Texts{"Kann keine 10 Level höhere Ausrüstung anlegen"});
    tap("row_2/btn_sell");
    wait(1);
    EXPECT_EQ(toasts().size(), 1U);
    EXPECT_EQ(text("lbl_power"), "Power: 6000");
    EXPECT_FALSE(user().findEquip(1)->isEquiped());

    server.on("setEquip", R"([1,"1|12",)" + uinfo() + "]");
    // Updating a worn piece sends the request to wear it again, and this must happen without a
    // toast.
    bag().updateEquip(*user().findEquip(2));
    wait(1);
    EXPECT_EQ(toasts(), Texts{});
    EXPECT_EQ(bag().bagNum(), 4);

    tap("equip_1");
    EXPECT_EQ(text("btn_sell"), "Ablegen");
    tap("btn_sell");
    // An id of 0 takes the piece off. The second "[2,1]" is the silent one.
    EXPECT_EQ(server.sent("setEquip"), (Texts{"[2,1]", "[2,1]", "[0,1]"}));
    EXPECT_EQ(bag().bagNum(), 5);

    tap("equip_3");
    // No unworn piece fits this slot, so the picker shows a message that closes it when tapped.
    EXPECT_EQ(text("lbl_message"), "Nicht passend [Steuer], \nantippen zum Schließen.");
    tap("lbl_message");
    EXPECT_EQ(dialogs(), Texts{});
}

TEST_F(BagTest, DetailOffersWhatThePieceAllowsAndNothingOnAnotherPlayers) {
    setUinfo(R"({"ulv":29})");
    enterWith({R"({"star":2,"lv":9})", R"({"lv":40,"advp":7})"});
    tap("btn_bag");
    tap("piece_1");
    EXPECT_EQ(texts("pnl_controls"), (Texts{"Verkaufen ", "Verstärken"}));
    tap("btn_close");
    tap("piece_2");
    EXPECT_EQ(texts("pnl_controls"), (Texts{"Verkaufen ", "Verstärken", "Sockeln", "Verschlingen", "Übertragen"}));
    tap("btn_close");

    // The other player's piece has the same id as the user's own piece 1 but another star, so a
    // lookup by id would show or change the wrong one.
    const EquipRecord foreign = EquipRecord::from(Value::parse(piece(1, R"({"star":4,"euser":1})")));
    bag().showDialog<EquipDetail>(foreign, std::map<Int, EquipRecord>{{kSlotWeapon, foreign}});
    EXPECT_EQ(rows("pnl_controls"), 0);
    EXPECT_FALSE(shown("btn_lock"));
    tap("btn_close");
    // Showing the other piece must leave the user's own record as it was.
    EXPECT_EQ(user().findEquip(1)->star, 2);
}

TEST_F(BagTest, TicksStopAtTheLimitAndNeverCarryOverToPiecesThatAreNotListed) {
    enterWith({R"({"star":3})", "{}", "{}", "{}", "{}", "{}", R"({"star":0})", R"({"lock":1})", R"({"euser":1})",
               R"({"advp":7})", R"({"advp":7})", R"({"sock":1,"gemstr":"0"})"});
    std::vector<EquipRecord> pick;
    picker().doOpenRonglianEquip([&](const std::vector<EquipRecord>& pieces) { pick = pieces; });
    // With a callback the picker chooses by itself and opens no dialog. It takes six at most, the
    // lowest star first, and leaves out locked, worn, socketed and artifact pieces; piece 1 loses
    // its place to those of lower star.
    EXPECT_EQ(equipToString(pick), "7,2,3,4,5,6");
    EXPECT_EQ(dialogs(), Texts{});

    // The six ticks of the automatic choice are still set when the dialog opens.
    picker().doOpenRonglianEquip();
    scrollToEnd("equip_list");
    EXPECT_THAT(texts("row_1"), Contains("Bietet 50 Schmelzpunkte"));
    // At six ticks an unticked row has no box, so tapping row 1 does nothing. Unticking row 2
    // makes room, and the box of row 1 appears.
    EXPECT_FALSE(shown("row_1/chk_box"));
    tap("row_1");
    tap("row_2");
    EXPECT_EQ(ticked(), (Ids{3, 4, 5, 6, 7}));
    EXPECT_TRUE(shown("row_1/chk_box"));
    tap("btn_close_1");

    picker().doOpenTunshi(*user().findEquip(10));
    // Only another artifact can be offered, and never the piece itself.
    EXPECT_EQ(listed("equip_list"), Ids{11});
    tap("btn_close_1");
    picker().doOpenChuanchengEquip(*user().findEquip(10));
    scrollToEnd("equip_list");
    EXPECT_THAT(texts("row_9"), Contains("[Anführen]"));
    tap("row_9");
    tap("row_2");
    // Here the limit is one, so the second tap changes nothing.
    EXPECT_EQ(ticked(), Ids{9});
    tap("btn_close_1");
    picker().doOpenRonglianEquip();
    // Piece 9 is worn and not listed for smelting, so its tick must not come along.
    EXPECT_EQ(ticked(), Ids{});
}

TEST_F(BagTest, ALongPickerMakesItsRowsAsTheyComeIntoView) {
    enterWith(Texts(40, "{}"));
    picker().doOpenRonglianEquip();
    // The reference is used again after the dialog was closed and reopened, so the picker has to
    // keep the same list widget.
    auto& list = static_cast<ScrollView&>(widget("equip_list"));
    const double range = list.range();
    EXPECT_LT(rows("equip_list"), 8);

    bag().removeEquipFromBag(20);
    scrollToEnd("equip_list");
    // The range is estimated while rows are missing. Removing one piece and making the real rows
    // may shift it by two row heights at most.
    EXPECT_NEAR(list.range(), range, widget("row_1").size().height * 2);
    tap("row_40");
    EXPECT_EQ(ticked(), Ids{40});

    tap("btn_close_1");
    picker().doOpenRonglianEquip();
    EXPECT_EQ(list.scrolled(), 0);
    EXPECT_LT(rows("equip_list"), 8);
    // The tick on piece 40 survives the reopening although its row has not been made again.
    EXPECT_EQ(text("lbl_count"), "Gewählt: 1/6");
}

TEST_F(BagTest, TheEnchantingGuideLeadsFromTheWeaponToItsPageOnce) {
    server.on("getGuideInfo", R"([1,{"enchant":0}])");
    server.on("viewGuide", "[1]");
    enterWith({R"({"euser":1})"});
    for (const char* control : {"btn_equip", "equip_1", "btn_enchant"}) tap(control);
    // The guide lies over the detail dialog, and the enchanting page is not open yet.
    EXPECT_EQ(dialogs(), (Texts{"EquipDetail", "Guide"}));
    EXPECT_EQ(server.sent("viewGuide"), Texts{R"(["enchant"])"});
    get<Guide>().close();
    tap("btn_enchant");
    // The guide does not come back, and the page has replaced the detail dialog.
    EXPECT_EQ(dialogs(), Texts{"EquipEnchant"});
}

TEST_F(BagTest, ItemPickerHandsOverTheChosenId) {
    enterWith({}, R"([{"itemid":10,"count":2},{"itemid":101,"count":1},{"itemid":102,"count":0}])");
    Int chosen = 0;
    bag().showDialog<ItemSelect>([](Int itemid) { return itemid > 100; }, [&](Int itemid) { chosen = itemid; });
    // Item 10 fails the filter, and item 102 passes it but has a count of 0.
    EXPECT_EQ(listed("item_list"), Ids{101});
    EXPECT_FALSE(shown("lbl_message"));
    tap("item_101/btn_select");
    EXPECT_EQ(chosen, 101);
    // Choosing an item also closes the picker.
    EXPECT_EQ(dialogs(), Texts{});
}

}  // namespace
}  // namespace game
