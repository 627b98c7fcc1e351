/*
 * Builds two reusable node motions, a pop-up and a sideways sway that ends where it began.
 */
#include "UI/Battle/ArenaMotions.h"

namespace game {
namespace {

constexpr double kPopFrom = 0.2;
constexpr double kPopSeconds = 0.6;
constexpr double kSwaySeconds = 0.2;
constexpr double kSwayPause = 0.1;

}  // namespace

engine::Action poppingUp() {
    // The scale runs from 0.2 to 1. backOut overshoots, so a way of 1.1 gives 0.2 + 0.8 * 1.1 =
    // 1.08.
    return action::tween(kPopSeconds, ease::backOut,
                         [](Node& node, double way) { node.setScale(kPopFrom + (1 - kPopFrom) * way); });
}

engine::Action swaying(double distance) {
    return action::sequence({action::moveBy(kSwaySeconds, {distance, 0}, ease::in), action::delay(kSwayPause),
                             action::moveBy(kSwaySeconds, {-distance, 0})});
}

}  // namespace game
