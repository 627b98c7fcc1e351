#include "Model/BattlePrices.h"

#include <span>

namespace game {
namespace {

struct Step {
    Int from;
    Int price;
};

constexpr Step kQuickBattleSteps[] = {{0, 30}, {1, 50}, {3, 90}, {6, 150}, {10, 250}, {15, 400}};
constexpr Step kBossChallengeSteps[] = {{0, 50}, {1, 100}, {3, 200}, {6, 400}, {10, 800}};

Int priceAt(std::span<const Step> steps, Int bought) {
    Int price = steps.front().price;
    for (const Step& step : steps) {
        if (bought >= step.from) price = step.price;
    }
    return price;
}

}  // namespace

Int quickBattlePrice(Int bought) {
    return priceAt(kQuickBattleSteps, bought);
}

Int bossChallengePrice(Int bought) {
    return priceAt(kBossChallengeSteps, bought);
}

}  // namespace game
