#pragma once

#include <vector>

#include "Model/BuffRecord.h"
#include "Model/ConfigData.h"
#include "Model/TimeItem.h"
#include "standin/Vocabulary.h"

namespace standin {

// The properties that raise what fights bring.
inline constexpr Int kPropGoldFind = 29;
inline constexpr Int kPropExperience = 30;
inline constexpr Int kPropDropChance = 32;

/// An entry for a timed item, marked as a buff, an event item or a keepsake as its id demands.
TimeItem timeItem(Int itemid, Int count, Int endts);
/// The buff that using the item gives; refuses an item that gives none.
BuffRecord buffOf(const ConfigData& tables, Int itemid, Int now);

}  // namespace standin
