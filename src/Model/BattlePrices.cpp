/*
 * Looks up gem prices in step tables, by how many purchases were made today.
 */
#include "Model/BattlePrices.h"

#include "Model/Thresholds.h"

namespace game {
namespace {

// Each pair holds a purchase count and the price belonging to it, in ascending order.
constexpr Threshold kQuickBattleSteps[] = {{0, 30}, {1, 50}, {3, 90}, {6, 150}, {10, 250}, {15, 400}};
constexpr Threshold kBossChallengeSteps[] = {{0, 50}, {1, 100}, {3, 200}, {6, 400}, {10, 800}};

}  // namespace

Int quickBattlePrice(Int bought) {
    return valueAt(kQuickBattleSteps, bought);
}

Int bossChallengePrice(Int bought) {
    return valueAt(kBossChallengeSteps, bought);
}

}  // namespace game
