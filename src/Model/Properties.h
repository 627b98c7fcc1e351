#pragma once

#include <string>

#include "Model/PropTable.h"

/// Properties as text. A property that is unknown, or neither a number nor a percentage, gives the empty text.
namespace game {

struct ConfigData;

// `ntype` of a property row.
inline constexpr Int kPropTypeWhole = 1;
inline constexpr Int kPropTypePercent = 2;

/// Name and signed value: "Stärke +12", "Schaden +4.0%".
std::string getPropStr(const ConfigData& config, Int property, double value);
/// The signed value alone.
std::string getPropStr2(const ConfigData& config, Int property, double value);
/// The value without a plus sign.
std::string getPropStr3(const ConfigData& config, Int property, double value);
/// One line for each property, each ending in a line break.
std::string itemPropTableToText2(const ConfigData& config, const PropTable& table);

}  // namespace game
