/*
 * Presents a piece of equipment from the shop with its picture, properties, discount and price.
 * `onShow` looks up the item's table row, while the offer itself supplies quality and price.
 * Buying is passed on to `Shop`, and the dialog closes without waiting for the outcome.
 */
#include "UI/Dialog/Shop/EquipShopDetail.h"

#include "Model/ConfigData.h"
#include "Model/Formulas.h"
#include "Model/Properties.h"
#include "Model/Quality.h"
#include "UI/Common/Widgets.h"
#include "UI/Shop/PriceTag.h"
#include "UI/Shop/Shop.h"

namespace game {
namespace {

constexpr Color kClassColor{255, 255, 0};

// Minimum and maximum damage are joined into one range; any other pairing shows the first property
// alone.
std::string mainProperty(const ConfigData& tables, const EquipRow& equip, Int quality) {
    const Int first = getRealPvalue(equip.p1max, quality, 0);
    if (equip.p1 == kPropMinDamage && equip.p2 == kPropMaxDamage) {
        return fmt::format("Schaden: {} - {}", first, getRealPvalue(equip.p2min, quality, 0));
    }
    return getPropStr(tables, equip.p1, static_cast<double>(first));
}

// Quality sets the colour of the name and also the number of secondary attributes announced. The
// class line is left out for equipment that any class can wear.
TextRuns describe(const ConfigData& tables, const EquipRow& equip, Int quality) {
    TextRuns runs{RTE(fmt::format("LV:{} {}\n", levelStep(equip.lv), equip.ename), 30, starToColor(quality))};
    if (equip.ejob != kJobAny)
        runs.push_back(RTE(fmt::format("Nur {}.\n", tables.cfg_jobs[equip.ejob]), 20, kClassColor));
    runs.push_back(RTE(mainProperty(tables, equip, quality) + "\n", 25, UICommon::White));
    runs.push_back(RTE(fmt::format("Reset {} sekundärer Attribute", quality), 20, starToColor(quality)));
    return runs;
}

}  // namespace

void EquipShopDetail::create() {
    load("res/ui/shop_equip.json");
    closeOnTap({"btn_close"});
}

void EquipShopDetail::onShow(const ShopGoodInfo& good) {
    const EquipRow& equip = tables().cfg_equip.orBlank(good.ceid);
    UICommon::loadExternalTexture(ui.image("item"), fmt::format("res/equip/{}.png", equip.picindex));
    ui.image("item_img").setImage(qualityFrame(good.star));
    ui.label("lbl_level").setText(numbered("Lv:", levelStep(equip.lv)));
    showText(ui["pnl_equip_props"], describe(tables(), equip, good.star));
    showDiscount(ui, good.cheap);
    showPriceWithIcon(ui, good.buytype, good.price);
    // Bound here rather than in `create`, because the id belongs to the offer being shown. It is
    // `eid` that gets bought; `ceid` only finds the table row.
    onTap("btn_buy", [this, id = good.eid] {
        get<Shop>().onBuyBtnClick(id, Till::EquipDetail);
        close();
    });
}

}  // namespace game
