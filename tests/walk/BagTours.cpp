/*
 * Walks through the bag, the equipment sheet and their pickers, taking a named look at each.
 * Fights are stopped first, so that no loot arrives while the sales and purchases are compared
 * with the ledger. A second account shows the same sheet without spare gear.
 */
#include "UI/Dialog/Equipment/BagSelect.h"
#include "UI/Dialog/Equipment/ItemSelect.h"
#include "tests/walk/Walk.h"

namespace game {
namespace {

TOUR(Bag, "bagUI", "BagFilter", "BagSellMul", "ItemSelect") {
    playAs("veteran");
    stopFights();
    tap("btn_bag");
    look("equipment");
    tap("scv_equipList/#1");
    look("piece");
    tap("btn_close");
    tap("btn_filter");
    look("filter");
    tap("btn_all");
    tap("btn_sellmul");
    look("bulk-sale");
    tap("btn_star_1");
    tap("btn_buycap");
    tap("btn_yes");
    expectHoldingsMatchLedger();
    for (const std::string tab : {"item", "fuwen", "buff"}) {
        tap("btn_" + tab);
        look(tab);
    }
    get<BagSelect>().showDialog<ItemSelect>();
    look("item-picker");
}

TOUR(Gear, "equipUI", "EquipDetail", "BagSelect") {
    playAs("veteran");
    stopFights();
    tap("btn_equip");
    look("sheet");
    tap("equip_1");
    look("worn");
    tap("btn_lock");
    tap("btn_change");
    look("picker");
    tap("btn_close");
    tap("equip_14");
    tap("btn_sell");
    // The sale has emptied the slot, so the same tap now opens the picker, where the first piece
    // is sold too.
    tap("equip_14");
    tap("equip_list/#1/btn_sell");
    expectHoldingsMatchLedger();
    get<BagSelect>().doOpenRonglianEquip();
    tap("equip_list/#1");
    look("smelting-picker");
}

TOUR(FirstGear, "equipUI", "BagSelect") {
    playAs("Neuling");
    stopFights();
    tap("btn_equip");
    look("sheet");
    tap("equip_14");
    look("nothing-to-wear");
}

}  // namespace
}  // namespace game
