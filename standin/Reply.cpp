/*
 * Edits JSON payloads and ends commands early.
 */
#include "standin/Reply.h"

namespace standin {

Value with(Value object, const Value::Members& members) {
    for (const auto& [key, member] : members) object.set(key, member);
    return object;
}

Int addTo(Value& object, std::string_view key, Int amount) {
    const Int sum = object[key].whole() + amount;
    object.set(key, sum);
    return sum;
}

void refuse(const Value& reason) {
    // Server::handle catches this and sends the payload in a success envelope, so the client sees
    // an ordinary answer.
    throw Refusal{listOf(kRefused, reason)};
}

void require(bool condition, const Value& reason) {
    if (!condition) refuse(reason);
}

}  // namespace standin
