/*
 * Converts between JSON text and `Value` by way of the library's ordered type, which keeps an
 * object's members in the order sent. `parse` checks the depth while the text is read, which also
 * bounds the recursion of `fromJson`; `dump` goes back through `toJson`.
 */
#include <cmath>
#include <nlohmann/json.hpp>

#include "base/Value.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kDeepestNesting = 64;

Value fromJson(const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    // Integers become doubles as well, so beyond 2^53 the last digits may be lost.
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) return json.get<std::string>();
    if (json.is_array()) {
        Value::List elements;
        for (const Json& element : json) elements.push_back(fromJson(element));
        return Value::list(std::move(elements));
    }
    if (json.is_object()) {
        Value::Members members;
        for (const auto& [key, member] : json.items()) members.emplace_back(key, fromJson(member));
        return Value::object(std::move(members));
    }
    return {};
}

Json toJson(const Value& value) {
    if (value.isFlag()) return value.isSet();
    if (value.isText()) return value.text();
    if (value.isNumber()) {
        const Int whole = wholePart(value.num());
        // 3.0 is written as 3, and 2.5 stays 2.5. A number beyond the limit of `wholePart` differs
        // from its clamped form and stays a double, as does NaN, which the library writes as null.
        return static_cast<double>(whole) == value.num() ? Json(whole) : Json(value.num());
    }
    if (value.isList()) {
        Json list = Json::array();
        for (const Value& element : value.elements()) list.push_back(toJson(element));
        return list;
    }
    if (value.isObject()) {
        Json object = Json::object();
        for (const auto& [key, member] : value.members()) object[key] = toJson(member);
        return object;
    }
    return nullptr;
}

}  // namespace

Value Value::parse(std::string_view json) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        // This is no `Json::exception`, so it passes the handler below with its own message.
        if (depth > kDeepestNesting) throw std::runtime_error("JSON nests too deep");
        return true;
    };
    try {
        return fromJson(Json::parse(json, limitDepth));
    } catch (const Json::exception& error) {
        // The library's own message quotes the input, which may hold a session key.
        throw std::runtime_error("invalid JSON (" + std::to_string(error.id) + ")");
    }
}

Value Value::parseOrAbsent(std::string_view json) {
    try {
        return parse(json);
    } catch (const std::runtime_error&) {
        // Reached for excessive nesting as well as for bad syntax.
        return {};
    }
}

std::string Value::dump() const {
    // -1 puts everything on one line, and `false` leaves non-ASCII characters unescaped.
    return toJson(*this).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace game
