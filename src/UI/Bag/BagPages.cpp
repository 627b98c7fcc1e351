/*
 * Registers the bag and equipment pages under the string names by which they are opened elsewhere,
 * as the bag screen does with "BagFilter" and "BagSellMul"; a name changed here must change there
 * too.
 */
#include "UI/Bag/BagUI.h"
#include "UI/Catalog.h"
#include "UI/Dialog/Equipment/BagFilter.h"
#include "UI/Dialog/Equipment/BagSelect.h"
#include "UI/Dialog/Equipment/BagSellMul.h"
#include "UI/Dialog/Equipment/EquipDetail.h"
#include "UI/Dialog/Equipment/ItemSelect.h"
#include "UI/Equip/EquipUI.h"

namespace game {

void listBagPages(Catalog& catalog) {
    catalog.add<BagUI>("bagUI");
    catalog.add<EquipUI>("equipUI");
    catalog.add<BagFilter>("BagFilter");
    catalog.add<BagSelect>("BagSelect");
    catalog.add<BagSellMul>("BagSellMul");
    catalog.add<EquipDetail>("EquipDetail");
    catalog.add<ItemSelect>("ItemSelect");
}

}  // namespace game
