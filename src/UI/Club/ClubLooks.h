#pragma once

#include "UI/View.h"

/// What the club screens and dialogs draw alike.
namespace game {

namespace clubColor {
inline constexpr Color kBlue{0, 204, 255};
inline constexpr Color kGold{255, 204, 0};
inline constexpr Color kAmber{255, 205, 0};
inline constexpr Color kMagenta{255, 0, 255};
inline constexpr Color kOrchid{217, 78, 217};
}  // namespace clubColor

using WidgetNames = std::initializer_list<std::string_view>;

void setAllVisible(const View& view, WidgetNames widgets, bool shown);
void setAllColors(const View& view, WidgetNames widgets, Color color);
/// Colours the row of one of the first three places, and leaves any other alone.
void markPodium(const View& row, WidgetNames labels, Int place, Color first);

}  // namespace game
