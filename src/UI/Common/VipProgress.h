#pragma once

#include "UI/View.h"

namespace game {

struct ConfigData;
class User;

/// Fills the layout piece "vipProgress" with the way to the next VIP level.
void showVipProgress(const ConfigData& tables, const User& user, const View& view);

}  // namespace game
