#pragma once

#include "Model/ShopGoods.h"
#include "UI/View.h"

/// How a good looks in the shop's grids.
namespace game {

inline constexpr const char* kShopCellLayout = "res/ui/shop_item.json";

void setItemInfo(const ConfigData& tables, const View& cell, const ShopGoodInfo& good);
void setItemInfo2(const ConfigData& tables, const View& cell, const SecretShopGood& good);

}  // namespace game
