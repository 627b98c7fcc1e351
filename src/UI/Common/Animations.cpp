/*
 * Builds sprites that play numbered frames from an atlas, and a blinking action. createAnimation
 * does the work for the sparkle as well, which merely moves the sprite that it gets back.
 */
#include "UI/Common/Animations.h"

#include "engine/layout/Atlases.h"
#include "engine/scene/Director.h"

namespace game {
namespace {

// Ten frames, new_01.png to new_10.png, at 20 a second make a loop of half a second.
constexpr FrameAnimation kNewSparkle{"new", "new_", 2, 10, 20};
constexpr Vec2 kNewSparkleOffset{3, 5};

}  // namespace

Image& UICommon::createAnimation(Node& parent, const FrameAnimation& animation, int repeats) {
    const std::string sheet = std::string("res/effects/") + animation.sheet;
    std::vector<engine::Picture> frames;
    for (int number = 1; number <= animation.frames; ++number) {
        // The inner braces take the width from digits: number 7 with three digits becomes 007.
        const std::string name = fmt::format("{}{:0{}}.png", animation.prefix, number, animation.digits);
        frames.push_back({sheet + ".png", parent.director().atlases().frame(sheet + ".plist", name)});
    }
    // Needs at least one frame. It must also come before the frames are moved into the action
    // below.
    Image& sprite = parent.add<Image>().setPicture(frames.front()).setAdditive(true);
    sprite.setScale(animation.scale).setPosition(parent.size().centre());
    const engine::Action once = action::animate(std::move(frames), animation.framesPerSecond);
    sprite.run(repeats == 0 ? action::forever(once)
                            : action::sequence({action::repeat(once, repeats), action::removeSelf()}));
    // With a repeat count the sprite removes itself at the end, so the reference must not be kept
    // beyond that.
    return sprite;
}

void addNewSparkle(Node& badge) {
    UICommon::createAnimation(badge, kNewSparkle).setPosition(badge.size().centre() + kNewSparkleOffset);
}

engine::Action blinking(double secondsEachWay) {
    return action::forever(action::sequence({action::fadeOut(secondsEachWay), action::fadeIn(secondsEachWay)}));
}

}  // namespace game
