#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Model/EquipRecord.h"
#include "engine/TextRun.h"

namespace game {

struct ConfigData;

/// "Lv35 Runenklinge+3"
std::string getEquipName(const ConfigData& config, const EquipRecord& piece);
/// The ids joined by commas, as commands on several pieces take them.
std::string equipToString(const std::vector<EquipRecord>& pieces);

struct EquipDetailOptions {
    /// The lowest strengthening level of the wearer's gear; with it an artifact tells how much of its bonus is active.
    std::optional<Int> setLevel;
    /// A line for each socketed gem.
    bool showGems = false;
    /// Only the four attributes, each with its gem's share apart.
    bool splitGems = false;
};

/// The description of a piece that has been through `updateEquipInfo`, for a dark panel.
engine::TextRuns equipDetailRuns(const ConfigData& config, const EquipRecord& piece,
                                 const EquipDetailOptions& options = {});

}  // namespace game
