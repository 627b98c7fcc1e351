#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "standin/Vocabulary.h"

namespace standin {

inline constexpr Int kRefused = 0;
inline constexpr Int kSuccess = 1;

/// The JSON form of a number, a text, a record with `toValue`, or a vector of these.
template <class T>
Value toValue(const T& thing) {
    if constexpr (std::is_convertible_v<const T&, Value>) {
        return thing;
    } else if constexpr (requires { thing.toValue(); }) {
        return thing.toValue();
    } else {
        Value list = Value::list();
        for (const auto& element : thing) list.push(toValue(element));
        return list;
    }
}

template <class... Elements>
Value listOf(const Elements&... elements) {
    return Value::list(Value::List{toValue(elements)...});
}

/// The payload of a success; the arguments become elements 2, 3 and so on.
template <class... Elements>
Value ok(const Elements&... elements) {
    return listOf(kSuccess, elements...);
}

/// An object with further members, or with new values for some that it has.
Value with(Value object, const Value::Members& members);
/// Raises a number in an object and returns the sum.
Int addTo(Value& object, std::string_view key, Int amount);

/// Thrown to end a command with this payload; whatever its handler has changed is dropped.
struct Refusal {
    Value payload;
};

/// Refuses with a German message, or with a code for the few commands that expect one.
[[noreturn]] void refuse(const Value& reason);
/// Refuses unless the condition holds.
void require(bool condition, const Value& reason);

}  // namespace standin
