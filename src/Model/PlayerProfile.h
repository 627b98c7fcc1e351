#pragma once

#include <map>

#include "Model/AttributeSheet.h"
#include "Model/EquipRecord.h"
#include "Model/PlayerBrief.h"

namespace game {

/// Another player in full.
struct PlayerProfile {
    PlayerBrief player;
    Int title = 0;
    AttributeSheet attributes;
    std::map<Int, EquipRecord> worn;  ///< By slot.

    /// Unlike on the player's own sheet, mana takes no percentage.
    double value(Int property) const;
    /// Null for an empty slot.
    const EquipRecord* pieceIn(Int etype) const;

    static PlayerProfile from(const ConfigData& tables, const Value& uinfo, const Value& uequip, const Value& pieces);
};

}  // namespace game
