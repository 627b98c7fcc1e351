#pragma once

#include "UI/View.h"

namespace game {

/// For a row of buttons of which one is chosen.
inline void setChosen(Button& button, bool chosen) {
    button.setImage(chosen ? "res/ui/button/btn_103.png" : "res/ui/button/btn_104.png");
}

}  // namespace game
