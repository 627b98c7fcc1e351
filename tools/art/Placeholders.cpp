/*
 * Works out the placeholders in the texts of a layer description. Both fill and fillText hand what
 * stands between the braces to evaluate, which applies its steps to a number or a colour. Only
 * fill can give back something other than text.
 */
#include "tools/art/Placeholders.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "tools/art/Picture.h"

namespace art {
namespace {

constexpr char kOperators[] = "+-*/";

std::string lightened(const std::string& hex, double percent) {
    const Pixel color = Pixel::parse(hex);
    const auto channel = [&](float value) {
        // Moves each channel towards 1 for a positive percentage and towards 0 otherwise: "+20"
        // turns "#000000" into "#333333".
        return std::lround(255 * std::lerp(value, percent > 0, std::abs(percent) / 100));
    };
    return fmt::format("#{:02x}{:02x}{:02x}", channel(color.r), channel(color.g), channel(color.b));
}

Json applyStep(const Json& value, char operation, double operand) {
    // Turns a subtraction into adding a negative, which for a colour also selects black over
    // white.
    if (operation == '-') operand = -operand;
    if (value.is_string()) return lightened(value, operand);
    const double number = value;
    return operation == '*' ? number * operand : operation == '/' ? number / operand : number + operand;
}

Json term(const std::string& word, const Json& parameters) {
    // Parameters are looked up first, so one whose name starts with a digit wins over the number.
    if (parameters.contains(word)) return parameters[word];
    if (word.find_first_of(".0123456789") == 0) return std::stod(word);
    throw std::runtime_error("unknown parameter {" + word + "}");
}

Json evaluate(const std::string& expression, const Json& parameters) {
    // Splitting at the last operator leaves everything before it to be worked first: "2+3*4" gives
    // 20. A parameter's name therefore cannot contain an operator, not even a hyphen.
    const size_t last = expression.find_last_of(kOperators);
    if (last == std::string::npos) return term(expression, parameters);
    return applyStep(evaluate(expression.substr(0, last), parameters), expression[last],
                     term(expression.substr(last + 1), parameters));
}

}  // namespace

std::string fillText(const std::string& text, const Json& parameters) {
    std::string result;
    size_t done = 0;
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', done)) {
        const size_t close = text.find('}', open);
        if (close == std::string::npos) throw std::runtime_error("unclosed placeholder in " + text);
        const Json value = evaluate(text.substr(open + 1, close - open - 1), parameters);
        result += text.substr(done, open - done);
        // Whole numbers come out without a decimal point, 50.0 as "50".
        result += value.is_number() ? fmt::format("{:.9g}", value.get<double>()) : value.get<std::string>();
        // The search goes on behind the placeholder, so braces in an inserted value are not filled
        // again.
        done = close + 1;
    }
    return result + text.substr(done);
}

Json fill(const Json& value, const Json& parameters) {
    if (value.is_array()) {
        Json result = Json::array();
        for (const Json& element : value) result.push_back(fill(element, parameters));
        return result;
    }
    if (!value.is_string()) return value;
    const std::string text = value;
    // "{w}" qualifies, but "{w}{h}" does not, as its first closing brace is not at the end.
    const bool onePlaceholder = text.starts_with('{') && text.find('}') == text.size() - 1;
    return onePlaceholder ? evaluate(text.substr(1, text.size() - 2), parameters) : Json(fillText(text, parameters));
}

}  // namespace art
