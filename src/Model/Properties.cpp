/*
 * Builds property texts in layers: getPropStr3 formats the amount, getPropStr2 adds the sign,
 * getPropStr adds the name, and itemPropTableToText2 joins the lines. An empty text passes up
 * through all of them.
 */
#include "Model/Properties.h"

#include <fmt/core.h>

#include "Model/ConfigData.h"

namespace game {

std::string getPropStr(const ConfigData& config, Int property, double value) {
    const std::string amount = getPropStr2(config, property, value);
    // A non-empty amount means that the row was found, so the lookup by at cannot miss.
    return amount.empty() ? "" : config.cfg_equip_prop.at(property).name + " " + amount;
}

std::string getPropStr2(const ConfigData& config, Int property, double value) {
    const std::string amount = getPropStr3(config, property, value);
    // Zero also gets a plus sign.
    return amount.empty() || amount.starts_with('-') ? amount : "+" + amount;
}

std::string getPropStr3(const ConfigData& config, Int property, double value) {
    switch (config.cfg_equip_prop.orBlank(property).ntype) {
        case kPropTypeWhole: return std::to_string(wholePart(value));
        // Percentages are stored in hundredths of a percent: 400 gives "4.0%".
        case kPropTypePercent: return fmt::format("{:.1f}%", value * 0.01);
        default: return "";
    }
}

std::string itemPropTableToText2(const ConfigData& config, const PropTable& table) {
    std::string lines;
    for (const auto& [property, value] : table) {
        if (const std::string line = getPropStr(config, property, value); !line.empty()) lines += line + "\n";
    }
    return lines;
}

}  // namespace game
