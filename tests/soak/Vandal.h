#pragma once

#include "base/Value.h"
#include "engine/Http.h"
#include "engine/Random.h"

namespace game {

/// Spoils some replies: it delays and so reorders, drops, refuses, cuts off and mutates them.
class Vandal {
public:
    explicit Vandal(std::uint64_t seed) : random_(seed) {}

    /// Returns for how many frames the reply is held back.
    int spoil(engine::HttpResult& reply);

private:
    bool chance(double share) { return random_.unit() < share; }
    Value mutated(const Value& value, double share);
    Value nonsense(const Value& original);

    engine::Random random_;
};

}  // namespace game
