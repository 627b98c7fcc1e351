/*
 * Reads the player's forge state and answers what each offer is and what it costs. The plain offer
 * and its points come from the server; the other two have fixed points, and only the master piece
 * can cost gems.
 */
#include "Model/ForgeInfo.h"

#include <algorithm>

#include "base/Value.h"

namespace game {
namespace {

constexpr Int kFinePoints = 3000;
constexpr Int kMasterPoints = 20000;
constexpr Int kFreeMasterPieces = 2;
constexpr Int kMasterGemsStep = 50;
constexpr Int kMostMasterGems = 200;

}  // namespace

// Any type other than "equip" is read as a single item.
ItemStack forgedGoods(const Value& record) {
    if (record["type"].text() == "equip") return ItemStack::of(EquipRecord::from(record["equip"].at(2)));
    return {record["item"].whole(), 1};
}

ItemStack ForgeInfo::offer(ForgeKind kind) const {
    if (kind == ForgeKind::Plain) return plainOffer;
    return ItemStack::of(kind == ForgeKind::Fine ? equip2 : equip3);
}

Int ForgeInfo::pointsFor(ForgeKind kind) const {
    if (kind == ForgeKind::Plain) return forgeneed;
    return kind == ForgeKind::Fine ? kFinePoints : kMasterPoints;
}

// With `dz3` at 0 or 1 the next piece is free, at 2 it costs 50 gems, at 3 it costs 100, and from
// 5 on the price stays at 200. The early return keeps the formula above zero.
Int ForgeInfo::gemsFor(ForgeKind kind) const {
    if (kind != ForgeKind::Master || freeMasterPieces() > 0) return 0;
    return std::min((dz3 - kFreeMasterPieces + 1) * kMasterGemsStep, kMostMasterGems);
}

Int ForgeInfo::freeMasterPieces() const {
    return std::max(kFreeMasterPieces - dz3, Int{0});
}

Int ForgeInfo::gemsForRefresh() const {
    return resettime > 0 ? 0 : std::max(refreshcost, Int{0});
}

ForgeInfo ForgeInfo::from(const Value& record) {
    return {
        .forgepoint = record["forgepoint"].whole(),
        .forgets = record["forgets"].whole(),
        .forgeneed = record["forgeneed"].whole(),
        .plainOffer = forgedGoods(record),
        .equip2 = EquipRecord::from(record["equip2"]),
        .equip3 = EquipRecord::from(record["equip3"]),
        .dz3 = record["dz3"].whole(),
        .resettime = record["resettime"].whole(),
        .refreshcost = record["refreshcost"].whole(),
    };
}

}  // namespace game
