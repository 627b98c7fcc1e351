/*
 * Enters the shop screen and the dialogs around buying in the catalog, under the keys by which
 * pages are looked up.
 */
#include "UI/Catalog.h"
#include "UI/Dialog/Item/ItemDetail.h"
#include "UI/Dialog/Shop/EquipShopDetail.h"
#include "UI/Dialog/Shop/HonorShop.h"
#include "UI/Dialog/Shop/ShopBuyCoin.h"
#include "UI/Shop/Shop.h"

namespace game {

void listMarketPages(Catalog& catalog) {
    catalog.add<Shop>("shopUI");
    catalog.add<EquipShopDetail>("EquipShopDetail");
    catalog.add<HonorShop>("HonorShop");
    catalog.add<ItemDetail>("ItemDetail");
    catalog.add<ShopBuyCoin>("ShopBuyCoin");
}

}  // namespace game
