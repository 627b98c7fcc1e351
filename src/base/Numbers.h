#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Every id, count and counter of the game.
using Int = std::int64_t;

/// Whole numbers are kept within what a double holds exactly, which leaves room to add and subtract them.
inline constexpr Int kLargestWhole = Int{1} << 53;

/// The number that a text holds; 0 when it holds none.
double tonum(std::string_view text);

// The ways to a whole number. NaN gives 0, and a huge value stops at kLargestWhole.

/// The nearest whole number, halves upward.
Int toint(double number);
Int toint(std::string_view text);
/// The fraction cut off, as "%d" shows a number.
Int wholePart(double number);
Int floorOf(double number);
Int ceilingOf(double number);

/// A number as it is shown bare: up to 14 significant digits.
std::string numberText(double number);

/// The fields between the separators; an empty text has none.
std::vector<std::string> split(std::string_view text, char separator);
std::vector<Int> splitWholes(std::string_view text, char separator = ',');
std::string joinWholes(const std::vector<Int>& numbers, char separator = ',');

}  // namespace game
