/*
 * Fills one cell of the shop's grids, for a good of either the normal or the secret shop. Both
 * paths share the name, quality colour and VIP mark of showCard() and then add picture, price and
 * discount through the common helpers.
 */
#include "UI/Shop/ShopCell.h"

#include "Model/EquipRecord.h"
#include "Model/Quality.h"
#include "UI/Common/Slots.h"
#include "UI/Shop/PriceTag.h"

namespace game {
namespace {

void showCard(const View& cell, const std::string& name, Int quality, bool inVipSlot) {
    cell.label("lbl_name").setText(name).setColor(starToColor(quality));
    cell["img_vip"].setVisible(inVipSlot);
    if (inVipSlot) cell.image("Panel_1947").setImage("res/ui/images/img_207.png");
}

}  // namespace

void setItemInfo(const ConfigData& tables, const View& cell, const ShopGoodInfo& good) {
    showCard(cell, good.ename, good.star, good.senior);
    if (good.isItem) {
        UICommon::setItemImg(tables, cell.image("item_img"), good.ceid, good.num, UICommon::ItemName::Hidden,
                             good.star);
    } else {
        // The picture helper takes an equipment record, so one is made up with just the id and the
        // stars of the good on offer.
        const EquipRecord sample{.ceid = good.ceid, .star = good.star};
        UICommon::setEquipImg(tables, cell.image("item_img"), &sample);
    }
    showPriceWithIcon(cell, good.buytype, good.price);
    showDiscount(cell, good.cheap);
}

void setItemInfo2(const ConfigData& tables, const View& cell, const SecretShopGood& good) {
    showCard(cell, good.ename, good.frame, isVipSlot(good.index));
    UICommon::setItemImg(tables, cell.image("item_img"), good.itemid, good.num, UICommon::ItemName::Hidden, good.frame);
    showPriceWithName(cell, good.ctype, good.cnum);
    showDiscount(cell, good.rate);
    // Button and label exclude each other: a sold good keeps its cell but can't be tapped for
    // buying.
    cell["btn_buy"].setVisible(!good.isSold());
    cell["lb_cost_state"].setVisible(good.isSold());
}

}  // namespace game
