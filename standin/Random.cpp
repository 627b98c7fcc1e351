/*
 * Picks an index by weight: for 75, 20 and 5, a roll of 80 leaves 5 and gives 1.
 */
#include "standin/Random.h"

#include <numeric>

namespace standin {

Int Random::weighted(std::span<const Int> weights) {
    Int roll = between(0, std::accumulate(weights.begin(), weights.end(), Int{0}) - 1);
    Int index = 0;
    while (index + 1 < std::ssize(weights) && roll >= weights[index]) roll -= weights[index++];
    return index;
}

}  // namespace standin
