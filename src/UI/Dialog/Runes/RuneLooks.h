#pragma once

#include "UI/View.h"

/// What the tabs of the rune workshop have in common.
namespace game {

inline void setGradeChosen(Button& button, bool chosen) {
    button.setImage(chosen ? "res/ui/button/btn_151.png" : "res/ui/button/btn_186.png");
}

/// Keeps the halo behind a new rune turning.
inline void spinHalo(Node& halo) {
    constexpr double kSecondsPerTurn = 0.5;
    halo.run(action::forever(action::rotateBy(kSecondsPerTurn, 360)));
}

}  // namespace game
