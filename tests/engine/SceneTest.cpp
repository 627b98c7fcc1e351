/*
 * Drives a scene through simulated time and input and checks actions, drawing, touches and
 * widgets. The four aliases give the one Stage fixture four suite names. Time passes when a test
 * calls runFor or director.update, and pixels change when it calls director.draw, so the order of
 * these calls is part of what is tested. Touch positions and widget boxes have y growing upwards,
 * canvas pixels y growing downwards.
 */
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/sdl/Owned.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RichText.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextField.h"
#include "tests/support/Stage.h"

namespace engine {
namespace {

using Actions = Stage;
using Touches = Stage;
using Widgets = Stage;
using Drawing = Stage;

TEST_F(Actions, RelativeMovesAddUpAndLeaveNoDrift) {
    Node& node = director.scene().add<Node>().setPosition({350, 135});
    const auto thereAndBack = [](double way) {
        return action::sequence(
            {action::moveBy(0.2, {way, 0}, ease::in), action::delay(0.1), action::moveBy(0.2, {-way, 0})});
    };
    // Both sequences move the same node at once, so their steps must add up instead of each
    // setting a position. At 0.24 both have finished the way out and are in their delay: 350 + 15
    // - 5 = 360.
    node.run(thereAndBack(15)).run(thereAndBack(-5));
    runFor(0.24);
    EXPECT_DOUBLE_EQ(node.position().x, 360);
    // A round trip lasts 0.5 and a new one starts every 0.137, so several overlap at uneven steps.
    // Rounding errors of 500 trips would show in the final position.
    for (int round = 0; round < 500; ++round) {
        node.run(thereAndBack(15));
        director.update(0.137);
    }
    runFor(1);
    EXPECT_NEAR(node.position().x, 350, 1e-3);
    EXPECT_FALSE(node.hasActions());
}

TEST_F(Actions, RunWhileHiddenButPauseWhileDetachedOrCovered) {
    int ticks = 0;
    const NodePtr node = director.make();
    node->run(action::forever(action::sequence({action::delay(1), action::call([&] { ++ticks; })})));
    director.scene().addChild(node).setVisible(false);
    runFor(2);
    EXPECT_EQ(ticks, 2);

    // Detaching keeps the actions but stops their time, and so does a scene pushed on top. Of the
    // next five seconds only the last one counts, which makes the third tick.
    node->detach();
    runFor(2);
    director.scene().addChild(node);
    director.pushScene();
    runFor(2);
    director.popScene();
    runFor(1);
    EXPECT_EQ(ticks, 3);

    // Unlike detach, remove ends the actions for good: putting the node back does not revive them.
    node->remove();
    director.scene().addChild(node);
    runFor(2);
    EXPECT_EQ(ticks, 3);
}

TEST_F(Actions, AStoppedOrFailingActionSparesTheOthers) {
    int errors = 0;
    // Takes over the running of callbacks, so the exception is counted here and the update goes
    // on.
    director.setGuard([&](const auto& work) {
        try {
            work();
        } catch (const std::runtime_error&) {
            ++errors;
        }
    });
    Node& node = director.scene().add<Node>();
    node.run(action::moveBy(1, {100, 0}), 7);
    // The sequence has to carry on after its first step throws. The parallel part lasts as long as
    // its longer member, 0.4, and three moves of 0.1 follow, so it is done at 0.7 of the 1.5 that
    // pass.
    node.run(action::sequence({action::call([] { throw std::runtime_error("boom"); }),
                               action::parallel({action::scaleTo(0.2, 2, ease::backOut), action::rotateBy(0.4, 90)}),
                               action::repeat(action::moveBy(0.1, {0, 1}), 3)}));
    runFor(0.5);
    // Half of the move tagged 7 is done by now, which leaves x at 50; the untagged sequence must
    // not stop with it.
    node.stopAction(7);
    runFor(1);
    EXPECT_EQ(errors, 1);
    EXPECT_NEAR(node.position().x, 50, 1e-3);
    EXPECT_NEAR(node.position().y, 3, 1e-3);
    EXPECT_EQ(node.rotation(), 90);
    EXPECT_EQ(node.scale().x, 2);
}

TEST_F(Drawing, OnlyAVisibleChangeAsksForAFrame) {
    show(R"({"panel": "", "children": [{"label": "shown", "text": "a"},
             {"panel": "", "visible": false, "children": [{"label": "hidden"}]}]})");
    // The turning label lies in an invisible panel, so its motion needs no frames.
    named("hidden").run(action::forever(action::rotateBy(10, 360)));
    director.draw();
    runFor(1);
    named<Label>("hidden").setText("b");
    // Setting the text and position a widget already has must not count as a change.
    named<Label>("shown").setText("a").setPosition(named("shown").position());
    EXPECT_FALSE(director.needsDrawing());
    // A hidden action needs no update until its current step ends: 10 - 1 = 9.
    EXPECT_NEAR(*director.secondsToNextUpdate(), 9, 1e-6);

    named<Label>("shown").setText("b");
    EXPECT_TRUE(director.needsDrawing());
}

TEST_F(Drawing, HonoursOrderOpacityAndClipping) {
    // Both children are taller than the clipping panel, and the red one comes first in the list
    // but has the higher z.
    show(R"({"panel": "", "size": [100, 100], "top": 0, "clip": true, "opacity": 128, "children": [
        {"panel": "", "size": [50, 200], "left": 0, "fill": "#ff0000", "z": 1},
        {"panel": "", "size": [80, 200], "left": 0, "fill": "#0000ff"}]})");
    director.draw();
    const auto near = [](Color a, Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 5;
    };
    // The opacity applies to each child by itself. Blue at half strength gives 128, then red at
    // half strength covers half of that: 128 red and 64 blue.
    EXPECT_TRUE(near(canvas.pixel(10, 10), {128, 0, 64}));
    EXPECT_TRUE(near(canvas.pixel(70, 10), {0, 0, 128}));
    // Row 110 lies below the panel's 100, where the children would reach without the clip.
    EXPECT_TRUE(near(canvas.pixel(10, 110), kBlack));
}

/// A picture saved where the stage finds it: opaque within an ellipse, fading around it and clear in the corners, or
/// with no alpha at all.
void savePicture(const game::TempFolder& folder, const std::string& name, int width, int height, bool withAlpha) {
    const sdl::Owned<SDL_Surface> picture(SDL_CreateRGBSurfaceWithFormat(
        0, width, height, 32, withAlpha ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888));
    for (int y = 0; y < height; ++y) {
        // Rows are pitch bytes apart, which may be more than the pixels need, so the step is taken
        // in bytes before the cast.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) + y * picture->pitch);
        for (int x = 0; x < width; ++x) {
            // 0 in the centre, 1 at the middle of an edge and about 1.41 in a corner, whatever the
            // proportions.
            const double distance = std::hypot((x + 0.5) / width - 0.5, (y + 0.5) / height - 0.5) * 2;
            // Reaches 255 at a distance of 0.775 and less, is 120 at 1 and falls to 0 at 1.2.
            const auto alpha = static_cast<Uint32>(std::clamp((1.2 - distance) * 600, 0.0, 255.0));
            row[x] = (withAlpha ? alpha << 24 : 0xff000000) | static_cast<Uint32>(x * 7 << 16 | y * 5 << 8 | (x ^ y));
        }
    }
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_EQ(IMG_SavePNG(picture.get(), folder.path(name).c_str()), 0);
}

TEST_F(Drawing, PartialFramesLeaveOutOnlyWhatALaterPictureHides) {
    savePicture(folder, "ground.png", 300, 200, false);
    savePicture(folder, "rays.png", 160, 160, true);
    savePicture(folder, "bust.png", 120, 140, true);
    // The bust hangs out of its window's clip, and a bar passes in front of it.
    show(R"({"panel": "", "top": 0, "size": [300, 200], "children": [
        {"image": "ground", "src": "ground.png", "at": [150, 100]},
        {"image": "rays", "src": "rays.png", "at": [90, 110]},
        {"panel": "", "size": [300, 100], "at": [0, 100], "clip": true, "children": [
            {"image": "bust", "src": "bust.png", "at": [100, 10]}]},
        {"panel": "bar", "size": [40, 200], "fill": "#30c060"}]})");
    named("rays").run(action::forever(action::rotateBy(4, -360)));
    named("bar").run(action::forever(action::moveBy(3, {300, 0})));
    director.draw();
    // A second canvas of the same size gets a full redraw of each frame and serves as the
    // reference.
    Offscreen whole{resources, {640, 1136}, {640, 1136}};
    // Read after the first draw, so that only the frames of the loop are counted.
    const int partial = director.partialFrames();
    for (int frame = 0; frame < 60; ++frame) {
        director.update(0.05);
        // The bar moves 5 and the rays turn 4.5 degrees per frame, so what covers what keeps
        // changing.
        director.draw();
        director.drawWhole(whole.graphics());
        const auto difference = canvas.firstDifference(whole);
        ASSERT_FALSE(difference) << "frame " << frame << " at " << difference->first << "," << difference->second;
    }
    // Had the director fallen back to full frames, the comparison above would have proved nothing.
    EXPECT_EQ(director.partialFrames() - partial, 60);
}

TEST_F(Touches, AHandlerMayRemoveItsOwnWidget) {
    const Handle<> root = show(R"({"panel": "", "children": [{"button": "ok"}]})");
    std::string afterwards;
    Node& button = named("ok");
    // The handler removes its widget and replaces itself while it runs, then still reads its own
    // capture and the button's name. Both must live until it returns; the long string makes a
    // capture freed too early easier to notice.
    button.setTapHandler([&, kept = std::string(100, 'x')] {
        root->remove();
        button.setTapHandler({});
        afterwards = button.name() + kept.back();
    });
    tap("ok");
    EXPECT_EQ(afterwards, "okx");
    // The removed widgets are let go by the next update; after it the handle throws instead of
    // dangling.
    director.update(0);
    EXPECT_THROW(root->name(), std::logic_error);
}

TEST_F(Touches, OnlyAReleaseOverAnEnabledWidgetIsATap) {
    show(R"({"panel": "", "children": [{"button": "below"}, {"button": "ok"}]})");
    std::string log;
    named("below").setTapHandler([&] { log += "below "; });
    named("ok").setTapHandler([&] { log += "ok "; });
    // An observer is told of releases whether or not they count as taps.
    input.observe(named("ok"), [&](const Touch& touch) { log += touch.phase == Touch::Phase::Ended ? "seen " : ""; });
    tap("ok");
    drag(named("ok").windowBox().centre(), {5, 5});
    named("ok").setEnabled(false);
    tap("ok");
    named("ok").setTouchable(false);
    tap("ok");
    // The tap gives "seen ok", the drag away "seen". The disabled button still blocks the one
    // below, so again just "seen"; once untouchable it lets the touch through, which gives "seen
    // below".
    EXPECT_EQ(log, "seen ok seen seen seen below ");
}

TEST_F(Touches, ADragScrollsTheListOfItsDirectionAndCancelsTheTap) {
    // The outer list holds 100 + 50 + 250 = 400 in a view of 200, so it can scroll by 200. Its
    // upper half is the inner list, where the first three drags begin.
    show(R"({"list": "outer", "size": [300, 200], "gap": 0, "children": [
        {"list": "inner", "height": 100, "horizontal": true, "gap": 0, "children": [{"button": "b$i", "each": 5}]},
        {"panel": "", "height": "$i", "each": [50, 250]}]})");
    int taps = 0;
    named("b1").setTapHandler([&] { ++taps; });
    // Moving by 3 is still a tap. The next two drags scroll the inner list sideways by 40 and the
    // outer one upwards by 30, without tapping the button they started on.
    drag({100, 150}, {103, 150});
    drag({100, 150}, {60, 150});
    drag({100, 150}, {100, 180});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(named<ListView>("inner").scrolled(), 40);
    ListView& outer = named<ListView>("outer");
    EXPECT_EQ(outer.scrolled(), 30);

    // Pulls the list past its beginning; it may follow the finger there but has to spring back to
    // 0.
    drag({100, 50}, {100, -100});
    EXPECT_LT(outer.scrolled(), 0);
    runFor(1);
    EXPECT_EQ(outer.scrolled(), 0);
    input.wheel({100, 50}, -10);
    EXPECT_EQ(outer.scrolled(), 200);
}

TEST_F(Widgets, AFieldCountsCharactersAndHidesPasswords) {
    show(R"({"column": "", "children": [{"field": "name", "width": 300, "maxLength": 4},
                                        {"field": "secret", "width": 300, "password": true}]})");
    // No field has the focus yet, so this goes nowhere.
    input.type("lost");
    tap("name");
    // The limit of 4 counts characters, not bytes: "Größ" fits, and backspace then removes the
    // whole ß.
    input.type("Größe\n");
    input.key(Key::Backspace);
    input.key(Key::Tab);
    // A byte that is not valid UTF-8 becomes one replacement character, which is also one dot in
    // the password.
    input.type("ä\xff");
    EXPECT_EQ(named<TextField>("name").value(), "Grö");
    EXPECT_EQ(named<TextField>("secret").value(), "ä\uFFFD");
    EXPECT_EQ(named("secret").text(), "••");
}

TEST_F(Widgets, RichTextWrapsAroundItsWidgetsAndSurvivesBrokenText) {
    RichText& text = director.scene().add<RichText>(200, TextRuns{{"eins\n", 40}, {"zwei ", 25}, {"\n"}});
    // One line of 49 for size 40 and one of 31 for size 25; the closing line break adds no third.
    EXPECT_EQ(text.size().height, 49 + 31);
    const auto badge = director.make<Panel>(Size{150, 38});
    text.append({{"Sprachnachricht "}}).appendWidget(badge).setPosition({0, 500});
    // With 150 of the 200 width the badge does not fit beside the text and begins a line of its
    // own.
    EXPECT_EQ(badge->position(), (Vec2{0, 0}));

    // Broken UTF-8, a format mark, a zero byte, a word without a place to break and an absurd font
    // size at once. The explicit length of 9 keeps the zero byte in the string.
    text.replaceRun(0, {std::string("\xc3\x28\xf4\x90\x80\x80%s\0", 9) + std::string(500, 'W'), 1e9});
    EXPECT_LE(text.size().width, 200);
    director.draw();
}

TEST_F(Widgets, ALabelShrinksIntoItsBox) {
    show(R"({"label": "name", "width": 150, "font": 30, "text": "Doppelattribute-Artefakt"})");
    EXPECT_FALSE(named<Label>("name").block().overflows());
    EXPECT_LE(named<Label>("name").block().area().width, 150);
    // Shrinking has a lower limit, so a text this long must report that it does not fit.
    EXPECT_TRUE(named<Label>("name").setText(std::string(200, 'W')).block().overflows());
}

}  // namespace
}  // namespace engine
