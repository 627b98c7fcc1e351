/*
 * Adds the draws that game rules need to the engine's generator: yes or no, an index by weight, or
 * an element.
 */
#pragma once

#include <iterator>
#include <span>
#include <stdexcept>

#include "engine/Random.h"
#include "standin/Vocabulary.h"

namespace standin {

class Random : public engine::Random {
public:
    using engine::Random::Random;

    bool chance(double probability) { return unit() < probability; }
    /// An index from 0, each as likely as its weight.
    Int weighted(std::span<const Int> weights);

    template <class Range>
    auto pick(const Range& range) {
        // An empty range would otherwise ask for a number between 0 and -1.
        if (std::empty(range)) throw std::out_of_range("nothing to pick from");
        return *std::next(std::begin(range), between(0, std::ssize(range) - 1));
    }
};

}  // namespace standin
