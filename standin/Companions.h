#pragma once

#include "standin/Character.h"

namespace standin {

/// Adds the companions that the character's level has earned.
void recruitCompanions(Character& character);

/// The record of a companion; refuses when the character has no such companion.
Value& companion(Character& character, Int partnerid);
const Value& companion(const Character& character, Int partnerid);
/// The same with the sum over its gear, as the client gets it.
Value sentCompanion(const Character& character, Int partnerid);

/// The values that the client shows, cultivation included.
AttributeSheet companionAttributes(const Character& character, Int partnerid);

}  // namespace standin
