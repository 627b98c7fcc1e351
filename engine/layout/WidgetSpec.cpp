/*
 * Reads the properties of a widget by type. The getters go through `ask`, which finds the value,
 * notes the key and throws if the type is wrong; `pair`, `color` and `insets` then check the form
 * as well. rejectUnaskedKeys compares the notes with the properties, so it must run after all
 * readers of the spec.
 */
#include "engine/layout/WidgetSpec.h"

#include <charconv>
#include <stdexcept>

namespace engine {

// A missing key gives nothing and is not an error. `fail` does not return, so the last line is
// reached only with the right type.
template <class T>
std::optional<T> WidgetSpec::ask(const std::string& key) const {
    const auto found = properties.find(key);
    if (found == properties.end()) return std::nullopt;
    asked_.insert(key);
    if (!std::holds_alternative<T>(found->second)) fail("\"" + key + "\" has the wrong type");
    return std::get<T>(found->second);
}

std::optional<bool> WidgetSpec::flag(const std::string& key) const {
    return ask<bool>(key);
}

std::optional<double> WidgetSpec::number(const std::string& key) const {
    return ask<double>(key);
}

std::optional<std::string> WidgetSpec::text(const std::string& key) const {
    return ask<std::string>(key);
}

std::optional<Vec2> WidgetSpec::pair(const std::string& key) const {
    const auto numbers = ask<std::vector<double>>(key);
    if (!numbers) return std::nullopt;
    if (numbers->size() != 2) fail("\"" + key + "\" needs two numbers");
    return Vec2{numbers->front(), numbers->back()};
}

std::optional<Color> WidgetSpec::color(const std::string& key) const {
    const auto code = text(key);
    if (!code) return std::nullopt;
    unsigned rgb = 0;
    const char* end = code->data() + code->size();
    // The parser stops at the first character that is not a hexadecimal digit, so "#12g456" ends
    // early and is refused.
    if (code->size() != 7 || code->front() != '#' || std::from_chars(code->data() + 1, end, rgb, 16).ptr != end) {
        fail("unknown colour \"" + *code + "\"");
    }
    // The casts keep the low eight bits: "#ff8000" gives 255, 128 and 0.
    return Color{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                 static_cast<std::uint8_t>(rgb)};
}

Insets WidgetSpec::insets(const std::string& key) const {
    const auto found = properties.find(key);
    // A missing key and a single number share this path, the first as 0 on all sides.
    if (found == properties.end() || std::holds_alternative<double>(found->second)) {
        const double all = number(key).value_or(0);
        return {all, all, all, all};
    }
    const std::vector<double> sides = *ask<std::vector<double>>(key);
    // [4, 8] gives 4 at the left and right, 8 at the top and bottom.
    if (sides.size() == 2) return {sides[0], sides[1], sides[0], sides[1]};
    if (sides.size() != 4) fail("\"" + key + "\" needs one, two or four numbers");
    return {sides[0], sides[1], sides[2], sides[3]};
}

void WidgetSpec::rejectUnaskedKeys() const {
    for (const auto& [key, value] : properties) {
        if (!asked_.contains(key)) fail("unknown key \"" + key + "\"");
    }
}

void WidgetSpec::fail(const std::string& problem) const {
    throw std::runtime_error(kind + " \"" + name + "\": " + problem);
}

}  // namespace engine
