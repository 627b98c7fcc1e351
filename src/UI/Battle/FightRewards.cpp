/*
 * Adds what a fight brought to the player's counters through GameUI and to the bag through BagUI.
 * credit covers a whole Spoils and passes its drops and items on to creditDrops and creditItems; a
 * chest is not part of it and needs its own creditChest call.
 */
#include "UI/Battle/FightRewards.h"

#include "Model/RewardReport.h"
#include "UI/Bag/BagUI.h"
#include "UI/GameUI.h"

namespace game {

void FightRewards::credit(const Spoils& spoils) const {
    GameUI& shell = get<GameUI>();
    if (spoils.exp > 0) shell.addUserExp(spoils.exp);
    if (spoils.gold > 0) shell.addUserCoin(spoils.gold);
    shell.addUserJinghua(spoils.essence);
    shell.addUserUg(spoils.gems);
    shell.addUserSeniorExp(spoils.seniorExp);
    creditDrops(spoils.drops);
    creditItems(spoils.items);
}

void FightRewards::creditDrops(const std::vector<EquipDrop>& drops) const {
    for (const EquipDrop& drop : drops) {
        if (drop.kept) get<BagUI>().addEquipToBag(*drop.kept, true);
    }
}

void FightRewards::creditItems(const std::vector<ItemStack>& items) const {
    for (const ItemStack& stack : items) {
        // Stacks that isKnownLoot rejects are left out of the bag.
        if (isKnownLoot(tables(), stack)) get<BagUI>().addItem(stack);
    }
}

void FightRewards::creditChest(const ChestFind& chest) const {
    if (!chest.opened()) return;
    BagUI& bag = get<BagUI>();
    bag.reduceItem(chest.key(), 1);
    bag.addItem(chest.boxitem, chest.boxcount);
    bag.setNeedRefresh();
    bag.refreshUI();
}

}  // namespace game
