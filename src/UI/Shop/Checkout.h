#pragma once

#include "Model/ItemStack.h"
#include "UI/UiModule.h"

namespace game {

/// Where the player has tapped "buy". Each place has its own words for a purchase.
enum class Till { Grid, ItemDetail, EquipDetail, SecretShop, HonorShop };

/// The player's side of a purchase in any shop, once the server has agreed to it.
class Checkout : public UiModule {
public:
    using UiModule::UiModule;

    /// Puts the goods into the bag and announces them.
    void receive(const ItemStack& goods, Till till);
    /// Takes the price off the local counters.
    void pay(Int currency, Int price);

private:
    /// Empty for an unknown item.
    std::string announcement(const ItemStack& goods, Till till) const;
};

}  // namespace game
