/*
 * Drives the shop screens by widget path against scripted server replies, then checks labels,
 * toasts, holdings and the requests sent. The fixture scripts the stock before it logs in, since
 * the screen fetches it on opening. A test registers or holds a purchase reply before tapping;
 * held replies are released with answer(), which lets a test switch tabs or close a dialog while a
 * request is still pending. The last test uses another fixture and compares holdings with a ledger
 * instead of scripted numbers.
 */
#include "Model/SmelterState.h"
#include "tests/support/GameTest.h"
#include "tests/support/PlayTest.h"

namespace game {
namespace {

// Buy type 2 is paid in gems, so the price of 75 takes the starting 5000 down to 4925.
constexpr const char* kDustReceipt = R"([2,{"itemid":10,"count":5,"price":75,"buytype":2}])";

class ShopTest : public GameTest {
protected:
    /// On offer: a weapon for gold in a VIP slot, then five dust for gems.
    void openShop() {
        // Two of the five goods ids become rows, in the opposite order to this string: 11136513 is
        // row 1 and 1052521 is row 2. The id 414024 also stands in buys, so it is not offered
        // again.
        server.on("getShopnew1", R"([1,{"reset":1,"reset1":10,"n":0,"v":1,
                                        "goods":"1052521,7,11136513,414024,1003000","buys":"414024,0"}])");
        // The grid does not keep this order: row 1 shows index 6, row 2 index 2 and row 3 index 1.
        // Purchases send the index, not the row number.
        server.on("getShopSM", R"([1,[
            {"index":1,"itemid":12,"num":5,"frame":1,"ename":"Beutel","ctype":3,"cnum":900,"rate":10,"buy":0},
            {"index":6,"itemid":11,"num":1,"frame":3,"ename":"Ticket","ctype":5,"cnum":120,"rate":5,"buy":0},
            {"index":2,"itemid":4,"num":1,"frame":4,"ename":"Stück","ctype":2,"cnum":240,"rate":8,"buy":1}]])");
        // Item 7 pays for the ctype 5 offer: its price of 120 leaves 880 of these 1000.
        setBag("[]", R"([{"itemid":7,"count":1000}])");
        enterGame();
        switchTo("shopUI");
    }
    static std::string weapon(Int eid) { return piece(eid, R"({"ceid":1113,"lv":60,"star":3})"); }
    // Buy type 1 is paid in gold, so the price of 90000 turns 1000000 into 910000. The count field
    // carries the whole piece instead of a number.
    static std::string weaponReceipt(Int eid) {
        return R"([2,{"itemid":6,"price":90000,"buytype":1,"count":)" + weapon(eid) + "}]";
    }
};

TEST_F(ShopTest, SellsFromTheGridAndFetchesAgainWhenItIsEmpty) {
    openShop();
    ASSERT_EQ(rows("list_item_1"), 2);
    EXPECT_EQ(text("list_item_1/#1/lbl_name"), "Sonnenhammer");
    EXPECT_EQ(text("list_item_1/#1/txt_cost"), "90000");
    EXPECT_TRUE(shown("list_item_1/#1/img_vip"));
    EXPECT_EQ(image("list_item_1/#2/img_cheap"), "res/ui/images/img_209.png");

    // A refusal shows the server's own text and leaves the row in place, so the same button can be
    // tapped again below.
    server.on("buyEquip", R"([0,"Zu teuer"])");
    tap("list_item_1/#2/btn_buy");
    EXPECT_EQ(toasts(), Texts{"Zu teuer"});
    server.on("buyEquip", kDustReceipt);
    tap("list_item_1/#2/btn_buy");
    EXPECT_EQ(toasts(), Texts{"Du hast 5 Staub gekauft."});
    EXPECT_EQ(user().getItemCount(10), 5);
    EXPECT_EQ(text("Image_55/lbm_ug"), "4925");
    wait(0.7);
    EXPECT_EQ(text("lbl_rate"), "119%");

    // The dust row is gone by now, so this purchase empties the grid and triggers the second
    // getShopnew1.
    server.on("buyEquip", weaponReceipt(77));
    tap("list_item_1/#1/btn_buy");
    EXPECT_EQ(toasts(), Texts{"Abgeschlossen"});
    EXPECT_EQ(audio.effects.back(), "res/sound/newequip.mp3");
    EXPECT_TRUE(user().findEquip(77));
    EXPECT_EQ(user().ucoin, 910000);
    EXPECT_EQ(server.sent("buyEquip"), (Texts{"[1052521]", "[1052521]", "[11136513]"}));
    EXPECT_EQ(server.sent("getShopnew1").size(), 2U);
}

TEST_F(ShopTest, BuyAllAsksOnlyForWhatIsDrawnAndLeavesAnotherTabAlone) {
    openShop();
    // Holding the replies keeps both purchases pending while the tab changes.
    server.hold("buyEquip");
    tap("btn_buyall");
    EXPECT_EQ(alert(), "Kaufe Alles: Alle Items kaufen?");
    tap("btn_yes");
    // One request goes out per visible row, in row order; the other three goods ids are never
    // asked for.
    EXPECT_EQ(server.sent("buyEquip"), (Texts{"[11136513]", "[1052521]"}));

    tap("Image_55/btn_2");
    // Both replies belong to the tab that was left, so they must not bring its list back.
    answer("buyEquip", weaponReceipt(77));
    answer("buyEquip", kDustReceipt);
    EXPECT_TRUE(shown("list_item_2"));
    EXPECT_FALSE(shown("list_item_1"));
}

TEST_F(ShopTest, TheDetailsBuyInTheirOwnWords) {
    openShop();
    server.hold("buyEquip");
    tap("list_item_1/#1/item");
    EXPECT_EQ(text("pnl_equip_props"),
              "LV:60 Sonnenhammer\nNur Krieger.\nSchaden: 296 - 492\nReset 3 sekundärer Attribute");
    tap("btn_buy");
    tap("list_item_1/#2/item");
    EXPECT_EQ(text("txt_cost"), "75");
    tap("btn_buy");
    // Each dialog closes as soon as its buy button is tapped, although neither reply has arrived
    // yet.
    EXPECT_EQ(dialogs(), Texts{});

    // Reply code 1 brings a user record along, so the gold label takes its 123 instead of
    // subtracting the price of 90000.
    answer("buyEquip", "[1," + weapon(78) + "," + uinfo(R"({"ucoin":123})") + "]");
    EXPECT_EQ(rows("list_item_1"), 1);
    EXPECT_EQ(text("Image_55/lbm_coin"), "123");
    answer("buyEquip", kDustReceipt);
    EXPECT_EQ(toasts(), (Texts{"Du erhälst: Sonnenhammer", "Besitz: 5*Staub"}));
    EXPECT_TRUE(user().findEquip(78));
}

TEST_F(ShopTest, EachTabHasItsOwnRefreshPriceAndGetsItsOwnReply) {
    openShop();
    server.hold("resetShop1");
    tap("btn_refresh");
    EXPECT_EQ(alert(), "Refresh: Gib 100 Edelsteine aus um den Shop\nzu Refresh. Bist Du sicher?");
    tap("btn_yes");
    tap("Image_55/btn_2");
    // The reset reply below carries no gem balance; 4900 is the starting 5000 less the price of
    // 100.
    setUinfo(R"({"ug":4900})");
    answer("resetShop1", R"([1,{"reset":2,"reset1":9,"n":0,"v":1,"goods":"414024","buys":"0"},0,"Neue Ware"])");
    EXPECT_EQ(toasts(), Texts{"Neue Ware"});
    // The reply refills the first tab's stock, so the three rows of the open second tab must
    // survive it.
    EXPECT_EQ(rows("list_item_2"), 3);
    EXPECT_EQ(text("Image_55/lbm_ug"), "4900");

    server.on("resetShopSM", "[1,{}]");
    tap("btn_refresh");
    tap("btn_yes");
    EXPECT_EQ(rows("list_item_2"), 0);
    // The stored time lies 9999 past the start, so it is still ahead when the prompt quotes its
    // price of 250.
    user().saleInfo[10018] = wholePart(kStartTime) + 9999;
    tap("btn_refresh");
    EXPECT_EQ(alert(), "Refresh: Gib 250 Edelsteine aus um den Shop\nzu Refresh. Bist Du sicher?");
}

TEST_F(ShopTest, TheSecretShopKeepsSoldGoodsAndChargesWhatNoReloadBrings) {
    openShop();
    tap("Image_55/btn_2");
    EXPECT_FALSE(shown("btn_buyall"));
    EXPECT_EQ(text("list_item_2/#3/lb_cost"), "Schmelzpunkte");
    // This offer arrived with buy set to 1, so its details show a label in place of the buy
    // button.
    tap("list_item_2/#2/item");
    EXPECT_TRUE(shown("lb_buy"));
    EXPECT_FALSE(shown("btn_buy"));
    tap("btn_close");

    server.on("buyEquipNew", R"([1,[{"itemid":11,"count":1},{"itemid":777,"count":1}],)" + uinfo() + "]");
    tap("list_item_2/#1/item");
    tap("btn_buy");
    EXPECT_EQ(toasts(), Texts{"Du hast 1 Boss Ticket gekauft."});
    // The reply's user record does not list the bag, so the client itself has to take the 120 off
    // item 7.
    EXPECT_EQ(user().getItemCount(7), 880);
    EXPECT_TRUE(shown("list_item_2/#1/lb_cost_state"));
    EXPECT_FALSE(shown("list_item_2/#1/btn_buy"));

    // Cleared first, so that the purchase priced in smelting points is what sets it again.
    get<SmelterState>().needRefresh = false;
    tap("list_item_2/#3/btn_buy");
    EXPECT_TRUE(get<SmelterState>().needRefresh);
    EXPECT_EQ(server.sent("buyEquipNew"), (Texts{"[2,6]", "[2,1]"}));
}

TEST_F(ShopTest, GoldGrowsDearerWithEachTier) {
    openShop();
    tap("btn_buycoin");
    EXPECT_EQ(text("lbl_coin"), "Gold: 100000");
    EXPECT_EQ(text("lbl_ug"), "Preis: 20 Edelsteine");

    server.on("buyCoinAll", "[1,200000," + uinfo(R"({"ucoin":1200000,"buycoin":2,"vip":0})") + "]");
    tap("btn_buyall");
    EXPECT_EQ(alert(), "Hinweis: Alles Gold kaufen?\n");
    tap("btn_yes");
    EXPECT_EQ(toasts(), Texts{"Gold+200000"});
    EXPECT_EQ(text("lbl_vip"), "Du bist jetzt VIP 0 und kannst 2 mal täglich kaufen.");
    // VIP 0 allows two purchases a day and the record reports buycoin 2, which leaves none.
    EXPECT_EQ(text("lbl_left"), "Einkäufe übrig: 0");
    EXPECT_EQ(text("lbl_coin"), "Gold: 110000");
    EXPECT_EQ(text("Image_55/lbm_coin"), "1200000");
}

TEST_F(ShopTest, TheHonorShopClosesUpAndDealsAnewAfterSixPurchases) {
    openShop();
    // Four entries in buys count as purchases made, so the two below reach six and cause the
    // second getHonorShop. Of the goods, 400001 is already bought and 0 is an empty place.
    server.on("getHonorShop", R"([1,{"goods":"400001,1200002,0,1000003","buys":"400001,2,3,4","reset":1}])");
    open("HonorShop");
    EXPECT_EQ(texts("pnl_buy_1"), (Texts{"Juweltasche", "Ehre*30", "Kaufen"}));
    EXPECT_EQ(text("pnl_buy_2/lbl_price"), "");

    server.on("buyHonorShop", R"([1,{"itemid":12,"count":1,"price":30,"buyeid":1200002}])");
    tap("pnl_buy_1/btn_buy");
    EXPECT_EQ(toasts(), Texts{"Beistz von: Juweltasche*1"});
    EXPECT_FALSE(shown("pnl_buy_2"));
    server.on("buyHonorShop", R"([1,{"itemid":10,"count":1,"price":70,"buyeid":1000003}])");
    tap("pnl_buy_1/item");
    tap("btn_buy");
    EXPECT_EQ(server.sent("buyHonorShop"), (Texts{"[1200002]", "[1000003]"}));
    EXPECT_EQ(server.sent("getHonorShop").size(), 2U);
    // The receipts take 30 and 70 honor to reach 900, and the reset below takes another 30 to give
    // 870.
    EXPECT_EQ(text("lbl_honor"), "900");

    server.on("resetHonorShop", R"([1,{"goods":"1,2,3,4,5,6,7","buys":"0","reset":2}])");
    tap("btn_reset");
    EXPECT_EQ(alert(), "Refresh: Gib 30 Ehrenpunkte aus um den Honor Shop zu Refresh, bist Du sicher?");
    tap("btn_yes");
    EXPECT_EQ(text("lbl_honor"), "870");
}

class ShopPlayTest : public PlayTest {};

TEST_F(ShopPlayTest, EveryPurchaseLeavesTheHoldingsEqualToTheLedger) {
    playAs("veteran");
    stopFights();
    wait(60);
    // Read before the first purchase, so the comparison below measures what was spent.
    const Int gems = ledger().ug;
    tap("btn_shop");
    for (const char* button : {"btn_buyall", "btn_refresh"}) {
        tap(button);
        tap("btn_yes");
    }
    tap("btn_buycoin");
    tap("btn_buy");
    tap("btn_close");
    EXPECT_EQ(ledger().buycoin, 1);
    EXPECT_LT(ledger().ug, gems);

    tap("Image_55/btn_2");
    // Sold goods keep their row here, so the index has to advance.
    for (int cell = 1; cell <= rows("list_item_2"); ++cell) {
        tap(fmt::format("list_item_2/#{}/btn_buy", cell));
        EXPECT_TRUE(shown(fmt::format("list_item_2/#{}/lb_cost_state", cell)));
    }
    open("HonorShop");
    // The honor list closes up after a purchase, so the first panel is tapped each time; seven
    // taps also cross the new deal that follows the sixth purchase.
    for (int good = 0; good < 7; ++good) tap("pnl_buy_1/btn_buy");
    tap("btn_reset");
    tap("btn_yes");
    EXPECT_TRUE(shown("pnl_buy_6"));
    expectHoldingsMatchLedger();
}

}  // namespace
}  // namespace game
