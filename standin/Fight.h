#pragma once

#include <string>
#include <vector>

#include "standin/Character.h"
#include "standin/Random.h"

namespace standin {

struct Fighter {
    std::string name;
    Int level = 1;
    Int job = 0;  ///< Of a player, as is `sex`.
    Int sex = 0;
    Int picture = 0;  ///< Of a companion or a monster.
    bool boss = false;
    Int hp = 1;
    Int mp = 0;
    Int minDamage = 1;
    Int maxDamage = 1;
    double protection = 0;  ///< The share of the damage that armour takes away.
    double critChance = 0;
    double critFactor = 1;
    double dodgeChance = 0;
    /// Used in this order, then come two normal attacks, and so on while the mana lasts.
    SkillSet skills;
};

using Side = std::vector<Fighter>;

/// The character alone, with one of its skill sets. This is the enemy side of a duel.
Fighter fighterOf(const Character& character, const SkillSet& skills);
/// The character and its fighting companion, when it has one.
Side partyOf(const Character& character, const SkillSet& skills);

struct Fight {
    /// The values are those of a battle log.
    enum class Result { Lost = 0, Won = 1, EnemyRetreated = 2 };

    Result result = Result::Lost;
    Value sides;
    Value turns;
    /// How long the client takes to play it back.
    Int seconds = 0;

    bool won() const { return result == Result::Won; }
};

/// Fights it out between one or two own fighters and up to three enemies.
Fight fight(const Side& own, const Side& enemies, const ConfigData& tables, Random& random);

}  // namespace standin
