#include "standin/Call.h"

namespace standin {
namespace {

constexpr Int kLargestBag = 200;
constexpr Int kSlotsPerPurchase = 10;
constexpr Int kSlotsPrice = 100;

Value getBag(Call& call) {
    Value pieces = Value::list();
    for (const auto& [eid, piece] : call.me.equips) pieces.push(piece.toValue());
    std::vector<ItemStack> items;
    for (const auto& [itemid, count] : call.me.items) {
        if (count > 0) items.push_back({itemid, count});
    }
    return ok(pieces, items, call.me.timeItems);
}

Value buyBag(Call& call) {
    require(call.me.bag < kLargestBag, "Deine Tasche lässt sich nicht mehr erweitern.");
    call.pay(kItemGems, kSlotsPrice);
    call.me.bag += kSlotsPerPurchase;
    return ok(call.uinfo());
}

Value sellEquip(Call& call) {
    const Proceeds proceeds = call.me.sell(call.whole(1));
    return ok(proceeds.gold, proceeds.essence, proceeds.dust);
}

Value setEquip(Call& call) {
    call.me.wear(call.whole(1), call.whole(2));
    return ok(call.me.gearProps().text(), call.uinfo());
}

/// Builds a piece from material, or turns a ticket into a boss challenge.
Value useItem(Call& call) {
    constexpr Int kMaterialPerPiece = 10;
    if (call.whole(1) == kItemMaterial) {
        call.requireBagSpace();
        call.pay(kItemMaterial, kMaterialPerPiece);
        return ok(call.me.keep(call.rollEquipment(call.me.ulv, kQualityOrange, {0, call.me.ujob, Artifact::Single})));
    }
    require(call.whole(1) == kItemBossTicket, "Dieser Gegenstand lässt sich so nicht verwenden.");
    call.pay(kItemBossTicket, 1);
    ++call.me.pvb;
    return ok();
}

}  // namespace

void addBag(Router& router) {
    router.add("getBag", getBag);
    router.add("getBagBuff", [](Call& call) { return ok(call.me.timeItems); });
    router.add("buyBag", buyBag);
    router.add("sellEquip", sellEquip);
    router.add("getEquip", [](Call& call) { return ok(call.uequip()); });
    router.add("setEquip", setEquip);
    router.add("useItem", useItem);
}

}  // namespace standin
