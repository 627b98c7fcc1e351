#include "UI/Dialog/Events/RewardGrant.h"

#include "Model/ConfigData.h"
#include "Model/EquipText.h"
#include "Model/Formulas.h"
#include "Model/Quality.h"
#include "UI/Bag/BagUI.h"

namespace game {

void RewardGrant::grant(const ItemStack& reward, const GrantTexts& texts) const {
    if (reward.isEquipment() && !reward.equip) return;
    get<BagUI>().addItem(reward);
    get<BagUI>().setNeedRefresh();
    if (reward.equip) return announce(*reward.equip, texts);
    if (const ItemRow* item = tables().cfg_item.find(reward.itemid)) {
        toast(fmt::format(fmt::runtime(texts.item), item->name, reward.count));
    }
}

void RewardGrant::announce(const EquipRecord& piece, const GrantTexts& texts) const {
    const std::string_view text = piece.isAdvEquip() && !texts.artifact.empty() ? texts.artifact : texts.equipment;
    toast(fmt::format(fmt::runtime(text), levelStep(piece.lv), starToText(piece.star),
                      ConfigData::cfg_equip_etype2[piece.etype], getEquipName(tables(), piece)),
          texts.equipmentColor);
}

}  // namespace game
