/*
 * Damages HTTP replies at random, repeatably for a given seed. spoil() tries the kinds of damage
 * in turn, applies at most one, and then decides on a delay independently, so a sound reply can be
 * late too. For a mutation it walks the payload recursively and swaps parts for nonsense.
 */
#include "tests/soak/Vandal.h"

#include <array>

namespace game {
namespace {

constexpr int kLongestDelayFrames = 400;
/// Stands for bytes that `Value::dump` would replace.
constexpr std::string_view kBrokenTextMark = "@@@";
constexpr std::string_view kBrokenText = "\xc3\x28\xff";

}  // namespace

int Vandal::spoil(engine::HttpResult& reply) {
    if (chance(0.03)) {
        reply = {};
    } else if (chance(0.03)) {
        reply.body = chance(0.7) ? R"([1,[0,"Nein %s%n"]])" : chance(0.5) ? R"([0,"Absturz"])" : "null";
    } else if (chance(0.02)) {
        // Any length from 0 to the full one, so the body may also end up empty or stay whole.
        reply.body.resize(static_cast<std::size_t>(random_.between(0, std::ssize(reply.body))));
    } else if (const Value sound = Value::parseOrAbsent(reply.body); chance(0.3) && sound.isList()) {
        // The envelope keeps its leading 1, so the client goes on to read the mutated payload.
        reply.body = Value::list({1, mutated(sound.at(2), chance(0.5) ? 0.02 : 0.15)}).dump();
        // Swapped in the finished text, after dump(), and for the first mark only; other marks
        // stay as plain text.
        if (const auto at = reply.body.find(kBrokenTextMark); at != std::string::npos && chance(0.2)) {
            reply.body.replace(at, kBrokenTextMark.size(), kBrokenText);
        }
    }
    return chance(0.15) ? static_cast<int>(random_.between(1, kLongestDelayFrames)) : 0;
}

// Each value is tested before its members, so nonsense can replace a whole subtree. The sound
// original is left untouched.
Value Vandal::mutated(const Value& value, double share) {
    if (chance(share)) return nonsense(value);
    if (!value.isList() && !value.isObject()) return value;
    Value copy = value.isList() ? Value::list() : Value::object();
    for (const auto& [key, member] : value.members()) {
        // With a share of 0.15 a member is dropped in 3.75 of 100 cases. In a list the later
        // elements then move up one position.
        if (chance(share / 4)) continue;
        value.isList() ? copy.push(mutated(member, share)) : copy.set(key, mutated(member, share));
    }
    return copy;
}

Value Vandal::nonsense(const Value& original) {
    // Mixes values of the wrong type, numbers just outside the 32-bit ranges, and a number of the
    // right type that is merely off by 7.
    const std::array<Value, 17> choices{Value(),
                                        0,
                                        -1,
                                        -2147483649.0,
                                        4294967296.0,
                                        1e300,
                                        -1e300,
                                        0.5,
                                        original.num() + 7,
                                        true,
                                        "",
                                        "%s%n{}" + std::string(kBrokenTextMark),
                                        "../../../etc/passwd",
                                        "1|x,,9999999999999999999|-5,|",
                                        std::string(3000, 'W'),
                                        Value::object(),
                                        Value::list({original, original})};
    return choices[static_cast<std::size_t>(random_.between(0, std::ssize(choices) - 1))];
}

}  // namespace game
