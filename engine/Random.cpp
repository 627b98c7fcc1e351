/*
 * Draws repeatable numbers from a 64-bit Mersenne Twister that the seed sets up.
 */
#include "engine/Random.h"

#include <random>

namespace engine {

struct Random::Generator {
    std::mt19937_64 bits;
};

Random::Random(std::uint64_t seed) : generator_(std::make_unique<Generator>(std::mt19937_64(seed))) {}

Random::~Random() = default;

std::uint64_t Random::freshSeed() {
    return std::random_device()();
}

std::int64_t Random::between(std::int64_t low, std::int64_t high) {
    // The distribution is undefined for a reversed range, which therefore returns early and uses
    // up no bits.
    return high < low ? low : std::uniform_int_distribution(low, high)(generator_->bits);
}

double Random::unit() {
    return std::uniform_real_distribution()(generator_->bits);
}

}  // namespace engine
