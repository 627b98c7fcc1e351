#pragma once

#include "Model/EquipText.h"
#include "UI/View.h"

namespace game::UICommon {

/// Writes a piece's description, with its gem strip if the options show gems, from the top of a dark panel, in place
/// of an earlier one. A scroll view is fitted to it. Returns the room that it takes.
engine::Size showEquipDetails(const ConfigData& tables, Node& panel, const EquipRecord& piece,
                              const EquipDetailOptions& options = {});

}  // namespace game::UICommon
