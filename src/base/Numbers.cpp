/*
 * Converts between text, doubles and whole numbers. Text is read by `tonum`, and each conversion
 * to Int ends in `wholePart`, the one place that clamps and casts, so unreadable text gives 0
 * instead of an error, in lists too.
 */
#include "base/Numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace game {

double tonum(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    // For blank text the search gives npos, which is cut to the size and leaves an empty view;
    // npos + 1 in the next line then wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
    if (text.starts_with('+')) text.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up, so "12abc" gives 0. The last test turns away "inf" and
    // "nan", which from_chars accepts.
    return error == std::errc{} && end == text.data() + text.size() && std::isfinite(number) ? number : 0;
}

Int wholePart(double number) {
    constexpr auto kLimit = static_cast<double>(kLargestWhole);
    // Clamped before the cast, since casting a double beyond the range of Int is undefined.
    return std::isnan(number) ? 0 : static_cast<Int>(std::clamp(number, -kLimit, kLimit));
}

Int floorOf(double number) {
    return wholePart(std::floor(number));
}

Int ceilingOf(double number) {
    return wholePart(std::ceil(number));
}

Int toint(double number) {
    return floorOf(number + 0.5);
}

Int toint(std::string_view text) {
    return toint(tonum(text));
}

std::string numberText(double number) {
    return fmt::format("{:.14g}", number);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> fields;
    // `start` may equal the size, so "1,2," ends with an empty field.
    for (std::size_t start = 0; !text.empty() && start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        fields.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

std::vector<Int> splitWholes(std::string_view text, char separator) {
    std::vector<Int> numbers;
    for (const std::string& field : split(text, separator)) numbers.push_back(toint(field));
    return numbers;
}

std::string joinWholes(const std::vector<Int>& numbers, char separator) {
    return fmt::format("{}", fmt::join(numbers, std::string_view(&separator, 1)));
}

}  // namespace game
