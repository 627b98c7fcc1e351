/*
 * Looks at the shop's two pages, the item details and the bag, buying once on the second page.
 */
#include "tests/walk/Walk.h"

namespace game {
namespace {

TOUR(Shop, "shopUI", "EquipShopDetail", "ShopBuyCoin") {
    playAs("veteran");
    tap("btn_shop");
    look("normal");
    tap("list_item_1/#1/item");
    look("equipment");
    tap("btn_close");
    tap("list_item_1/#3/item");
    look("item");
    tap("btn_close");
    tap("btn_buycoin");
    look("gold");
    tap("btn_close");

    tap("Image_55/btn_2");
    // Row 2 is bought before the look, so it shows a sold offer beside an open one.
    tap("list_item_2/#2/btn_buy");
    look("secret");
    tap("list_item_2/#1/item");
    look("secret-item");
}

TOUR(Items, "ItemDetail") {
    playAs("veteran");
    switchTo("bagUI");
    tap("btn_item");
    // The widget's name also serves as the name of the look.
    for (const char* item : {"item_12", "item_105"}) {
        tap(item);
        look(item);
        tap("btn_close");
    }
    tap("btn_buff");
    tap("item_71");
    look("timed");
}

}  // namespace
}  // namespace game
