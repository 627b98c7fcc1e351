#pragma once

#include <string>
#include <vector>

#include "Model/ItemStack.h"

namespace game {

// A role id names a fighter: its tens digit is the side, its units digit the place on that side.
inline constexpr Int kRolePlayer = 10;
inline constexpr Int kRolePartner = 11;
inline constexpr Int kRoleFirstEnemy = 20;

constexpr bool isOwnRole(Int role) {
    return role < kRoleFirstEnemy;
}

/// A fighter as the fight begins.
struct FighterRecord {
    std::string name;
    Int lv = 0;
    Int hp = 0;
    Int mp = 0;
    bool isboss = false;
    Int picindex = 0;  ///< Of a companion or monster.
    Int job = 0;       ///< With `sex`, of a player.
    Int sex = 0;

    static FighterRecord from(const Value& record);
};

/// One step of a fight. `kind` and `effect` may also hold numbers that have no name here.
struct BattleAction {
    enum class Kind : Int { Silent = 0, Use = 1, Skip = 2, Steal = 203, Drain = 504, Leech = 902, Buff = 1001 };
    enum class Effect : Int {
        Damage = 1,
        Critical = 2,
        Miss = 3,
        Heal = 4,
        Suffered = 5,
        None = 6,
        ManaGain = 7,
        Absorbed = 8,
        ManaLoss = 17
    };

    Kind kind = Kind::Silent;
    Int actor = 0;
    Int skill = 0;   ///< For `Skip` the reason, for `Buff` the buff.
    Int target = 0;  ///< For `Buff` its new value.
    Effect effect = Effect::Damage;
    Int amount = 0;

    bool isNormalAttack() const;

    static BattleAction from(const Value& text);
};

/// What one fighter does in one turn.
using RoleEntry = std::vector<BattleAction>;
using BattleTurn = std::vector<RoleEntry>;

/// A piece that dropped: the player keeps it, or the automatic sale took it at once.
struct EquipDrop {
    std::optional<EquipRecord> kept;
    Int quality = 0;
    Int gold = 0;
    Int essence = 0;

    static EquipDrop from(const Value& record);
};

/// What a victory brings.
struct Spoils {
    Int exp = 0;
    Int gold = 0;
    std::vector<EquipDrop> drops;
    Int essence = 0;
    Int gems = 0;
    std::vector<ItemStack> items;
    Int seniorExp = 0;
};

/// A fight as the server computed it. Reading checks nothing: a broken log fails when it is played.
struct BattleLog {
    enum class Result { Lost, Won, Retreat };

    Result result = Result::Lost;
    std::vector<FighterRecord> own;  ///< The player, then the companion if one fights.
    std::vector<FighterRecord> enemies;
    std::vector<BattleTurn> turns;
    Spoils spoils;  ///< They count only when the fight is won.

    bool won() const { return result == Result::Won; }
    bool hasFighter(Int role) const;
    /// Throws when nobody has that role.
    const FighterRecord& fighter(Int role) const;

    static BattleLog from(const Value& record);
};

}  // namespace game
