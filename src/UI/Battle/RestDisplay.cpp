/*
 * Shows the rest before the next fight as a countdown with signs on the emblem. The first show()
 * of a rest settles in searching_ whether the searching sign pulses, and announced_ keeps that
 * choice until clear() ends the rest.
 */
#include "UI/Battle/RestDisplay.h"

#include "UI/Battle/ArenaMotions.h"

namespace game {
namespace {

// Both from the centre of the emblem.
constexpr Vec2 kBadgeOffset{0, -224};
constexpr Vec2 kCallToArmsOffset{0, -80};

constexpr double kPulseScale = 1.2;
constexpr double kPulseSeconds = 1;

}  // namespace

void RestDisplay::show(Int secondsLeft, const char* queuedBadge) {
    if (secondsLeft <= 0) {
        // Has to come before addSign, since it removes the emblem's children.
        clear();
        addSign("res/ui/images/img_204.png", kCallToArmsOffset)
            .run(action::sequence({poppingUp(), action::removeSelf()}));
        return;
    }
    screen_["img_stat"].setVisible(false);
    screen_.label("lbl_time").setText(std::to_string(secondsLeft)).setVisible(true);
    updateBadge(secondsLeft, queuedBadge);
    if (!searching_) return;
    // Even seconds shrink from 1.2 to 1 and odd ones grow back, so calls one second apart join
    // into one pulse.
    const bool shrinks = secondsLeft % 2 == 0;
    addSign("res/ui/images/img_193.png", kBadgeOffset)
        .setScale(shrinks ? kPulseScale : 1)
        .run(action::sequence({action::scaleTo(kPulseSeconds, shrinks ? 1 : kPulseScale), action::removeSelf()}));
}

void RestDisplay::updateBadge(Int secondsLeft, const char* queuedBadge) {
    if (secondsLeft == 1) {
        screen_["img_VS"].removeChildren();
        // A fight queued during the rest ends the search for the last second.
        searching_ = searching_ && !queuedBadge;
    } else if (!announced_) {
        announced_ = true;
        searching_ = !queuedBadge;
        if (queuedBadge) addSign(queuedBadge, kBadgeOffset);
    }
}

void RestDisplay::clear() {
    screen_["img_VS"].removeChildren();
    screen_["lbl_time"].setVisible(false);
    announced_ = false;
}

Node& RestDisplay::addSign(const std::string& path, Vec2 offset) const {
    Node& emblem = screen_["img_VS"];
    return emblem.add<Image>(path).setPosition(emblem.size().centre() + offset);
}

}  // namespace game
