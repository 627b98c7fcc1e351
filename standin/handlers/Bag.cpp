/*
 * Handles the bag: listing, enlarging, selling, locking, wearing and using what is in it. The
 * handlers check the request and shape the reply, while the character's own methods sell, wear and
 * keep the pieces. Limits on bag size and free space are tested before a price is charged.
 */
#include "Model/BagRules.h"
#include "standin/Call.h"

namespace standin {
namespace {

Value getBag(Call& call) {
    Value pieces = Value::list();
    for (const auto& [eid, piece] : call.me.equips) pieces.push(piece.toValue());
    std::vector<ItemStack> items;
    for (const auto& [itemid, count] : call.me.items) {
        // The map can hold items whose count has dropped to 0; these are left out of the list.
        if (count > 0) items.push_back({itemid, count});
    }
    return ok(pieces, items, call.me.timeItems);
}

Value buyBag(Call& call) {
    require(call.me.bag < kLargestBag, "Deine Tasche lässt sich nicht mehr erweitern.");
    call.pay(kItemGems, kBagSlotsPrice);
    call.me.bag += kBagSlotsPerPurchase;
    return ok(call.uinfo());
}

Value sellEquip(Call& call) {
    const Proceeds proceeds = call.me.sell(call.whole(1));
    return ok(proceeds.gold, proceeds.essence, proceeds.dust);
}

Value sellEquipByStar(Call& call) {
    const Int star = call.whole(1);
    require(star < kQualityOrange, "Orangene Ausrüstung wird nur einzeln verkauft.");
    // The ids are gathered first, so the walk over equips has ended before sell can change that
    // map.
    std::vector<Int> eids;
    for (const auto& [eid, piece] : call.me.equips) {
        if (piece.star == star && isSoldInBulk(piece)) eids.push_back(eid);
    }
    // Pieces that isSoldInBulk turns down do not count, so the request can be refused although the
    // bag holds pieces of that star.
    require(!eids.empty(), "Du hast keine solche Ausrüstung zu verkaufen.");
    Proceeds total;
    for (const Int eid : eids) {
        const Proceeds proceeds = call.me.sell(eid);
        total.gold += proceeds.gold;
        total.essence += proceeds.essence;
        // The reply has no place for dust, so the client could not credit it.
        call.me.pay(kItemDust, proceeds.dust);
    }
    // The third number is how many pieces were sold, whereas sellEquip reports dust in that place.
    return ok(total.gold, total.essence, std::ssize(eids));
}

Value lockEquip(Call& call) {
    EquipRecord& piece = call.me.piece(call.whole(1));
    // Toggles the lock; the reply below reads the piece again and so describes the new state.
    piece.lock = piece.isLocked() ? 0 : 1;
    return ok(piece.isLocked() ? "Die Ausrüstung ist jetzt gesperrt." : "Die Sperre ist aufgehoben.", piece.lock);
}

Value setEquip(Call& call) {
    call.me.wear(call.whole(1), call.whole(2));
    return ok(call.me.gearProps().text(), call.uinfo());
}

/// Builds a piece from material, or turns a ticket into a boss challenge.
Value useItem(Call& call) {
    if (call.whole(1) == kItemMaterial) {
        // Room is checked before the material is paid, so a full bag costs nothing.
        call.requireBagSpace();
        call.pay(kItemMaterial, kMaterialPerPiece);
        return ok(call.me.keep(call.rollEquipment(call.me.ulv, kQualityOrange, {0, call.me.ujob, Artifact::Single})));
    }
    require(call.whole(1) == kItemBossTicket, "Dieser Gegenstand lässt sich so nicht verwenden.");
    call.pay(kItemBossTicket, 1);
    // The ticket is traded for one more boss challenge; the fight itself is not started here.
    ++call.me.pvb;
    return ok();
}

}  // namespace

void addBag(Router& router) {
    router.add("getBag", getBag);
    router.add("getBagBuff", [](Call& call) { return ok(call.me.timeItems); });
    router.add("buyBag", buyBag);
    router.add("sellEquip", sellEquip);
    router.add("sellEquipByStar", sellEquipByStar);
    router.add("lockEquip", lockEquip);
    router.add("getEquip", [](Call& call) { return ok(call.uequip()); });
    router.add("setEquip", setEquip);
    router.add("useItem", useItem);
}

}  // namespace standin
