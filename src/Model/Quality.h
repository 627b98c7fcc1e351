#pragma once

#include <string>

#include "Model/Ids.h"
#include "engine/Color.h"

/// Names and colours of qualities, and of titles, whose type is a quality.
namespace game {

struct ConfigData;
struct TitleRow;

/// Red for anything but the five qualities.
engine::Color starToColor(Int star);
std::string starToText(Int star);
/// The points that smelting a piece yields.
Int getRonglianValue(Int star);
/// The image of a slot's frame.
std::string qualityFrame(Int star);

struct Title {
    const TitleRow* row = nullptr;  ///< Null for an unknown title, which is not shown.
    engine::Color color;
    std::string badge;  ///< Empty when the title's type has none.
};

Title getChengHao(const ConfigData& config, Int chid);
engine::Color getChengHaoTipsColor(const ConfigData& config, Int chid);

}  // namespace game
