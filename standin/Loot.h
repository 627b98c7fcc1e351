#pragma once

#include "standin/Call.h"
#include "standin/Fight.h"

namespace standin {

/// What a won fight brings.
struct Loot {
    Int exp = 0;
    Int gold = 0;
    Int essence = 0;
    Int gems = 0;
    Int seniorExp = 0;
    std::vector<EquipRecord> pieces;
    std::vector<ItemStack> items;
};

/// Books the loot as the client will credit it, and returns the battle log. A fight that was not won brings nothing.
Value bookFight(Call& call, const Fight& fight, const Loot& loot);
/// The record that a fight command answers with; `type` is "pve", "pvb", "pvp", "pvt" or "pvf".
Value fightRecord(Call& call, std::string_view type, const Fight& fight, const Loot& loot);

/// Whether the automatic sale takes a dropped piece: one below the chosen quality, or any when the bag is full.
bool sellsAtOnce(const Character& character, Int quality);
/// Keeps or sells each piece and returns the list of drops that tells which.
Value bookDrops(Character& character, const std::vector<EquipRecord>& pieces);

inline constexpr Int kBronzeChest = 31;
inline constexpr Int kGoldChest = 33;

/// Opens the chest when the character has its key, and returns the fields `box`, `boxitem` and `boxcount`.
Value findChest(Call& call, Int chest);

}  // namespace standin
