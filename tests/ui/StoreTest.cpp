/*
 * Tests the gem store: the progress text towards the next VIP level, the prices and markers on the
 * offers, and the limits on starting a purchase. Each test logs in first and then sets user
 * fields, which the dialog reads when it opens.
 */
#include "Model/ConfigData.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

using Store = GameTest;

TEST_F(Store, ShowsPricesMarkersAndTheWayToTheNextLevel) {
    setUinfo(R"({"vip":0,"vippay":25})");
    enterGame();
    user().paygift = 0;
    // Taken from the configuration, so the expected text and bar follow the data: 25 paid out of
    // needed is 2500 / needed percent.
    const Int needed = get<ConfigData>().cfg_vip.at(1).pay;
    tap("btn_charge");
    EXPECT_EQ(text("pnl_info1"), fmt::format("Kaufen  {} Edelsteine  um VIP1 zu werden ", needed - 25));
    EXPECT_DOUBLE_EQ(static_cast<LoadingBar&>(widget("expbar")).percent(), 2500.0 / static_cast<double>(needed));
    EXPECT_EQ(text("pnl_buy_1/lbl_ug") + text("pnl_buy_1/lbl_price"), "Monatskarte$15");
    EXPECT_EQ(text("pnl_buy_6/lbl_ug") + text("pnl_buy_6/lbl_price"), "40$2");
    EXPECT_FALSE(shown("pnl_buy_1/Image_25"));
    EXPECT_TRUE(shown("pnl_buy_2/Image_25"));

    tap("btn_close");
    // At level 15 there is no next level, so the label announces the top instead.
    user().vip = 15;
    user().paygift = 1;
    tap("btn_charge");
    EXPECT_EQ(text("pnl_info1") + text("bmf_vip_next"), "Du bist jetzt Top VIP.V15");
    EXPECT_FALSE(shown("pnl_buy_2/Image_25"));
}

TEST_F(Store, StartsOnePurchaseAtATime) {
    enterGame();
    tap("btn_charge");
    tap("pnl_buy_1/btn_buy");
    // Ignored, because the first purchase is still starting; after three seconds the next tap gets
    // through.
    tap("pnl_buy_2/btn_buy");
    wait(3);
    tap("pnl_buy_3/btn_buy");
    wait(3);
    open("ChargeLarge");
    // The lowest free amount is 2000, so 1999 gives a toast and sends nothing.
    for (const char* amount : {"1999", "2000"}) {
        type("pnl_input", amount);
        tap("btn_yes");
    }
    EXPECT_EQ(toasts(), Texts{"Gib eine richtige Nummer ein"});
    EXPECT_EQ(server.sent("getTradeCodeNew"),
              (Texts{R"(["local",2,15,300])", R"(["local",1,50,1000])", R"(["local",3,2000,20000])"}));
}

}  // namespace
}  // namespace game
