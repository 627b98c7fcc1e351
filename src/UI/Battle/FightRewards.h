#pragma once

#include "Model/FightRecord.h"
#include "UI/UiModule.h"

namespace game {

/// Books what fights bring into the player's counters and bag. `RewardReport` writes it down.
class FightRewards : public UiModule {
public:
    using UiModule::UiModule;

    void credit(const Spoils& spoils) const;
    /// What a sold piece fetched comes with the next reload of the player info.
    void creditDrops(const std::vector<EquipDrop>& drops) const;
    void creditItems(const std::vector<ItemStack>& items) const;
    /// Trades the key for the content, if the chest was opened.
    void creditChest(const ChestFind& chest) const;
};

}  // namespace game
