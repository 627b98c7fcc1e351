#pragma once

#include <array>

#include "Model/ItemStack.h"

namespace game {

/// The forge's three offers, by the numbers that its commands use.
enum class ForgeKind : Int { Plain = 1, Fine, Master };
inline constexpr std::array kForgeKinds{ForgeKind::Plain, ForgeKind::Fine, ForgeKind::Master};

/// A piece or one item, from a record with `type` and `equip` or `item`.
ItemStack forgedGoods(const Value& record);

/// The player's state at the forge. Its pieces are offers, which nobody owns.
struct ForgeInfo {
    Int forgepoint = 0;
    Int forgets = 0;    ///< When the server wrote it.
    Int forgeneed = 0;  ///< The points that the plain offer costs.
    ItemStack plainOffer;
    EquipRecord equip2;
    EquipRecord equip3;
    Int dz3 = 0;          ///< How many master pieces have been forged.
    Int resettime = 0;    ///< Free refreshes left.
    Int refreshcost = 0;  ///< In gems, once the free ones are used up.

    ItemStack offer(ForgeKind kind) const;
    Int pointsFor(ForgeKind kind) const;
    Int gemsFor(ForgeKind kind) const;
    /// How many more master pieces cost no gems.
    Int freeMasterPieces() const;
    Int gemsForRefresh() const;

    static ForgeInfo from(const Value& record);
};

}  // namespace game
