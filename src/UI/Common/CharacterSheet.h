#pragma once

#include "UI/View.h"

namespace game {

struct ConfigData;

/// Puts a title's badge into "img_chenghao" and its name into "lbl_chenghao"; without a title both are hidden.
void showTitle(const ConfigData& tables, const View& sheet, Int titleId);

}  // namespace game
