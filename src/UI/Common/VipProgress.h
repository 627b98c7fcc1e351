#pragma once

#include "UI/View.h"

namespace game {

struct ConfigData;
class User;

/// The gem store and the dialog of the levels word it differently.
enum class VipWording { Store, Levels };

/// Fills the layout piece "vipProgress" with the way to the next VIP level.
void showVipProgress(const ConfigData& tables, const User& user, const View& view,
                     VipWording wording = VipWording::Store);

}  // namespace game
