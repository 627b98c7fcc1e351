/*
 * Books a reward in the bag and then announces it with a toast whose wording the event may
 * override. Where the event gives no text, the shared reward text is used, and if the resulting
 * notice is empty the reward is booked in silence.
 */
#include "UI/Dialog/Events/RewardGrant.h"

#include "Model/ConfigData.h"
#include "Model/EquipText.h"
#include "Model/Formulas.h"
#include "Model/Quality.h"
#include "Model/RewardText.h"
#include "UI/Bag/BagUI.h"

namespace game {

void RewardGrant::grant(const ItemStack& reward, const GrantTexts& texts) const {
    get<BagUI>().addItem(reward);
    get<BagUI>().setNeedRefresh();
    const std::string notice = noticeOf(reward, texts);
    if (!notice.empty()) toast(notice, reward.equip ? texts.equipmentColor : UICommon::Green);
}

std::string RewardGrant::noticeOf(const ItemStack& reward, const GrantTexts& texts) const {
    std::string usual = rewardText(tables(), reward);
    if (!reward.equip) {
        // An empty usual text also silences the event's own item text.
        if (usual.empty() || texts.item.empty()) return usual;
        return fmt::format(fmt::runtime(texts.item), tables().itemName(reward.itemid), reward.count);
    }
    const EquipRecord& piece = *reward.equip;
    const std::string_view text = piece.isAdvEquip() && !texts.artifact.empty() ? texts.artifact : texts.equipment;
    if (text.empty()) return usual;
    // A text may use fewer arguments than it is given: fmt ignores the surplus.
    return fmt::format(fmt::runtime(text), levelDownToStep(piece.lv), starToText(piece.star),
                       ConfigData::cfg_equip_etype2[piece.etype], getEquipName(tables(), piece));
}

}  // namespace game
