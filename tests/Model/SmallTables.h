#pragma once

#include "Model/ConfigData.h"
#include "base/Value.h"

namespace game {

/// A data file with the tables of a JSON object, and every other table empty.
Value dataFileWith(std::string_view tables);
/// A few rows with round values, so that the model's tests do not move with the game's balance.
ConfigData smallTables();

}  // namespace game
