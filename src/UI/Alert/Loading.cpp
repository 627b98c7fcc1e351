/*
 * Shows a waiting alert whose circle keeps turning, one full turn for each rotation action.
 */
#include "UI/Alert/Loading.h"

namespace game {

void Loading::create() {
    load("res/ui/alert-loading.json");
}

void Loading::onShow(const std::optional<std::string>& text) {
    if (text) ui.label("lbl_msg").setText(*text);
    ui["img_circle"].run(action::forever(action::rotateBy(1, 360)));
}

}  // namespace game
