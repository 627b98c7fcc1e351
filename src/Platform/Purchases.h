#pragma once

#include "Model/BuiltInTables.h"
#include "Platform/Platform.h"
#include "base/Module.h"

namespace game {

/// The way of a purchase: price, trade code from the game server, payment in the store, notice and reload.
/// Screens begin one with `Platform::buyItem`.
class Purchases : public Module {
public:
    using Module::Module;

    void buyItem(Int rowOrAmount, BuyType type);
    /// The store has confirmed the payment.
    void onChargeSuccess(const Order& order);

private:
    bool tappedTooSoon();
    GemPack packOf(Int rowOrAmount, BuyType type) const;
    void startPayment(Int tradeCode, const GemPack& pack, BuyType type);
    void reloadHoldings();

    Int lastPayTime_ = 0;
};

}  // namespace game
