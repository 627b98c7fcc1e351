/*
 * Carries a purchase from the tap to the reloaded holdings. buyItem finds the price and asks the
 * game server for a trade code, and the reply hands an order to the store; onChargeSuccess, called
 * once the store confirms, shows a notice and plans the reload. The pack travels in the reply's
 * closure, so the time of the last tap is the only state kept here.
 */
#include "Platform/Purchases.h"

#include <stdexcept>
#include <utility>

#include "Model/Gifts.h"
#include "Model/User.h"
#include "Net/CommandChannel.h"
#include "Platform/PlatformHost.h"
#include "Platform/TalkingData.h"
#include "base/Log.h"
#include "base/Scheduler.h"
#include "engine/Clock.h"

namespace game {
namespace {

constexpr Int kGuardSeconds = 2;
constexpr double kSecondsUntilReload = 5;
constexpr Int kGemsPerAmount = 10;

constexpr const char* kTextChargeSuccess = "Edelsteine werden in 30 Sekunden an Dich verschickt.";
constexpr const char* kTextChargeMooncardSuccess = "Fertig! Bitte schau Dir deine Mails später an!";

}  // namespace

void Purchases::buyItem(Int rowOrAmount, BuyType type) {
    cclog("Charge:buyItem {}", rowOrAmount);
    if (tappedTooSoon()) return;
    const GemPack pack = packOf(rowOrAmount, type);
    const auto onReply = [this, pack, type](const Payload& reply) {
        // Field 2 holds the refusal's text, or the trade code when field 1 is 1.
        if (reply.at(1).num() != 1) return get<PlatformHost>().toast(reply.at(2).text());
        startPayment(wholePart(reply.at(2).num()), pack, type);
    };
    get<CommandChannel>().sendCommand("getTradeCodeNew", onReply,
                                      {get<Platform>().platformType(), static_cast<Int>(type), pack.price, pack.gems});
}

void Purchases::onChargeSuccess(const Order& order) {
    const char* notice = order.isMonthCard ? kTextChargeMooncardSuccess : kTextChargeSuccess;
    get<Scheduler>().performWithDelayGlobal([this, notice] { get<PlatformHost>().toast(notice); }, 0);
    get<Scheduler>().performWithDelayGlobal([this] { reloadHoldings(); }, kSecondsUntilReload);
}

bool Purchases::tappedTooSoon() {
    const Int now = floorOf(get<engine::Clock>().wallTime());
    // The new time is stored even for a refused tap, so steady tapping prolongs the wait: after a
    // tap at 10, those at 12 and 14 are refused and one at 17 passes.
    return now - std::exchange(lastPayTime_, now) <= kGuardSeconds;
}

GemPack Purchases::packOf(Int rowOrAmount, BuyType type) const {
    if (rowOrAmount < 1 || rowOrAmount > kLargestWhole) throw std::out_of_range("no such purchase");
    // An amount of 5 costs 5 and brings 50 gems. Rows count from 1, so row 1 reads index 0, and
    // at() throws past the table's end.
    if (type == BuyType::Amount) return {static_cast<double>(rowOrAmount), kGemsPerAmount * rowOrAmount};
    return get<Platform>().priceTable().at(rowOrAmount - 1);
}

void Purchases::startPayment(Int tradeCode, const GemPack& pack, BuyType type) {
    Platform& platform = get<Platform>();
    // The month card is known by the price of the table's first row; an amount never counts as
    // one, even at that price.
    const bool isMonthCard = type != BuyType::Amount && pack.price == platform.priceTable().front().price;
    // Trade code 7 on server 3 gives the id "7_3"; value() throws when no server is set.
    const Order order{.id = fmt::format("{}_{}", tradeCode, get<User>().server.value().index),
                      .price = pack.price,
                      .gems = pack.gems,
                      .productName = isMonthCard ? "Monatskarte" : fmt::format("{}Edelst.", pack.gems),
                      .isMonthCard = isMonthCard};
    platform.pay(order);
    get<TalkingData>().doChargeRequest(order, platform.platformType());
}

void Purchases::reloadHoldings() {
    // The store may confirm after the player has logged out.
    if (!get<PlatformHost>().isInGame()) return;
    get<PlatformHost>().reloadPlayerInfo();
    get<CommandChannel>().sendCommand("getGiftInfoNew",
                                      [this](const Payload& reply) { copyPurchaseState(get<User>(), reply); });
}

}  // namespace game
