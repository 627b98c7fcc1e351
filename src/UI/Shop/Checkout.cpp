/*
 * Books a purchase locally: `receive` adds the goods to the bag and tells the player in the words
 * of the till, and `pay` takes the price off as a bag item.
 */
#include "UI/Shop/Checkout.h"

#include "Model/ConfigData.h"
#include "Model/RewardText.h"
#include "Model/ShopGoods.h"
#include "UI/Bag/BagUI.h"

namespace game {

void Checkout::receive(const ItemStack& goods, Till till) {
    const std::string words = announcement(goods, till);
    get<BagUI>().addItemArr({goods}, false);
    if (!words.empty()) toast(words);
    // The grid's buy button is wired without a tap sound, so the sound is played here, once the
    // purchase has gone through.
    if (till == Till::Grid) playEffect(goods.isEquipment() ? sound::kNewEquip : sound::kClick);
}

void Checkout::pay(Int currency, Int price) {
    get<BagUI>().reduceItem(kCurrencyItems[currency], price);
}

std::string Checkout::announcement(const ItemStack& goods, Till till) const {
    if (goods.equip) {
        if (till == Till::SecretShop || till == Till::HonorShop) return rewardText(tables(), goods);
        if (till == Till::Grid) return "Abgeschlossen";
        return fmt::format("Du erhälst: {}", tables().cfg_equip.orBlank(goods.equip->ceid).ename);
    }
    const std::string& name = tables().itemName(goods.itemid);
    // The empty text makes `receive` skip the toast; the goods are still added.
    if (name.empty()) return {};
    if (till == Till::ItemDetail) return fmt::format("Besitz: {}*{}", goods.count, name);
    if (till == Till::HonorShop) return fmt::format("Beistz von: {}*{}", name, goods.count);
    return fmt::format("Du hast {} {} gekauft.", goods.count, name);
}

}  // namespace game
