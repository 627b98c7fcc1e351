#pragma once

#include <map>

#include "standin/Character.h"
#include "standin/Random.h"

/// The characters that exist without having been played.
namespace standin {

class Account;
class World;

/// Gives a new account its characters: one without a class, but for the names "veteran" and "zwilling".
void furnishAccount(World& world, Account& account, Int now);

/// What a character owns right after the choice of class.
void giveStartingKit(Character& character, Random& random);

/// The other inhabitants, the same in every run: computer opponents from id 1001 and "players" from 10001.
std::map<Int, Character> seededPlayers(const ConfigData& tables, Int now);

/// The warrior against whom the monsters of a level are measured.
Character typicalCharacter(const ConfigData& tables, Int level);

}  // namespace standin
