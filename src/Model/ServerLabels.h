#pragma once

#include <string>

#include "Model/ServerEntry.h"
#include "engine/Color.h"

namespace game {

/// The name with the mark of its state, and the colour that goes with it.
std::string serverLabel(const ServerEntry& server);
engine::Color serverColor(const ServerEntry& server);

/// The group, from 0, of a server when `gap` servers make a group.
Int serverGroupOf(Int id, Int gap);
std::string serverGroupLabel(Int group, Int gap);
/// The number by which players know a server; the thousands of its id name its network.
Int serverNumberOf(Int id);

}  // namespace game
