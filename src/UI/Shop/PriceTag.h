#pragma once

#include <optional>

#include "UI/View.h"

/// The price of an offer, in a layout with `txt_cost`, `icon_cost` and `img_cheap`.
namespace game {

/// Gold or gems, told by their icon. An unknown price is left blank.
void showPriceWithIcon(const View& view, Int buytype, std::optional<Int> price);
/// Any currency, told by its name in `lb_cost`.
void showPriceWithName(const View& view, Int ctype, Int price);
/// The badge for the tenths of the price that remain; most values have none.
void showDiscount(const View& view, Int cheap);

}  // namespace game
