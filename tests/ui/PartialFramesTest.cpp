/*
 * Plays scenes of the game without a window and checks that drawing only the changed areas leaves
 * the same picture as drawing everything. The fixture hooks the comparison into beforeFrame, so a
 * test only has to tap, scroll and let time pass. Where the picture should mostly stand still, or
 * a resize should cost one full draw, the tests also compare the director's counts of whole and
 * partial frames before and after.
 */
#include "UI/BroadcastBanner.h"
#include "UI/Catalog.h"
#include "UI/GameArea.h"
#include "UI/MessageManager.h"
#include "UI/Page.h"
#include "UI/View.h"
#include "engine/scene/Director.h"
#include "engine/scene/Input.h"
#include "tests/support/PixelCheck.h"
#include "tests/support/PlayTest.h"
#include "tools/drive/HeadlessClient.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60;

/// Every frame is drawn as the frame loop draws it, only what changed, and compared with one that draws everything.
class PartialFrames : public PlayTest {
protected:
    PartialFrames() {
        // Set in the constructor, so the frames drawn while a test logs in are compared too.
        beforeFrame = [this] { pixels.frame(client()); };
    }

    void TearDown() override {
        // Without this a hook that never ran would let each scenario pass, as most of them assert
        // little or nothing themselves.
        EXPECT_GT(pixels.compared(), 0) << "nothing was drawn";
        PlayTest::TearDown();
    }

    engine::Director& director() { return app().director(); }
    /// Frame by frame, as the clock of a window does.
    void play(double seconds) {
        // Passing kFrame runs exactly one frame and 4 seconds about 240. The repeated subtraction
        // rounds, so a long stretch may be one frame off, and tests should not rely on an exact
        // count.
        for (; seconds > 0; seconds -= kFrame) client().frame(kFrame);
    }
    engine::Vec2 centreOf(const std::string& path) { return widget(path).windowBox().centre(); }
    void closeDialogs() {
        for (const std::string& name : dialogs()) {
            static_cast<Dialog&>(get<Catalog>().dialog(name).page(get<UiModule>().context())).close();
        }
    }

    PixelCheck pixels;
};

TEST_F(PartialFrames, TheHubsAnimationsDrawOnlyTheirAreas) {
    playAs("veteran");
    play(0.5);
    // Counted only after half a second, so that the full draws of entering the hub stay out of the
    // difference.
    const int whole = director().wholeFrames();
    const int partial = director().partialFrames();
    play(4);
    EXPECT_EQ(director().wholeFrames(), whole) << "the hub stands still but for its animations";
    EXPECT_GT(director().partialFrames() - partial, 100);
}

TEST_F(PartialFrames, AFightWithItsFloatingNumbers) {
    playAs("veteran");
    tap("btn_battle");
    play(12);
    const int whole = director().wholeFrames();
    const int partial = director().partialFrames();
    // Twelve seconds are about 720 frames. With 700 partial ones, fewer than 35 whole ones pass.
    play(12);
    // A new fight changes much of the window, its turns little.
    EXPECT_LT(20 * (director().wholeFrames() - whole), director().partialFrames() - partial);
}

TEST_F(PartialFrames, ToastsAndFloatingTexts) {
    playAs("veteran");
    stopFights();
    get<MessageManager>().show("Gold +100");
    play(0.3);
    get<MessageManager>().show("Edelsteine +5", UICommon::Red);
    get<MessageManager>().showMessageNode(widget("btn_bag"), "+1");
    play(1);
    get<MessageManager>().showEquipChange({{1, 120}, {2, 5}}, {{1, 100}, {2, 7}});
    play(4);
    // The toasts must be gone by now, so the frames that took them away were compared as well.
    EXPECT_EQ(toasts(), Texts{});
}

TEST_F(PartialFrames, TheBroadcastBannerSlides) {
    playAs("veteran");
    stopFights();
    BroadcastBanner& banner = get<BroadcastBanner>();
    banner.showSystemBroadcast({RTE("Kurz")});
    // Far wider than the first text, and queued right behind it.
    banner.showSystemBroadcast({RTE(std::string(60, 'W'), 25, engine::kWhite)});
    play(14);
}

TEST_F(PartialFrames, AListScrolledByWheelAndByDrag) {
    playAs("veteran");
    stopFights();
    tap("btn_bag");
    play(0.2);
    const engine::Vec2 middle = centreOf("scv_equipList");
    engine::Input& input = director().input();
    for (int notch = 0; notch < 12; ++notch) {
        // Eight notches one way and four half ones back, so the list is compared while moving in
        // both directions.
        input.wheel(middle, notch < 8 ? -1 : 0.5);
        play(0.1);
    }
    input.press(middle);
    for (int step = 1; step <= 20; ++step) {
        // Offsets count from the starting point, not from the last step: 20 steps of 12 end at the
        // 240 where the release follows.
        input.move(middle + engine::Vec2{0, 12.0 * step});
        play(kFrame);
    }
    input.release(middle + engine::Vec2{0, 240});
    play(1);
    // Past the end, from where it springs back.
    input.press(middle);
    for (int step = 1; step <= 20; ++step) {
        input.move(middle + engine::Vec2{0, -30.0 * step});
        play(kFrame);
    }
    input.release(middle + engine::Vec2{0, -600});
    play(1);
}

TEST_F(PartialFrames, DialogsOpenAndCloseOverMovingScreens) {
    playAs("veteran");
    tap("btn_more");
    play(1.5);
    closeDialogs();
    play(1);
    tap("btn_battle");
    play(3);
    tap("button_quick_battle");
    play(1.5);
    tap("btn_yes");
    play(1);
    tap("btn_close");
    play(1.5);
    tap("btn_chat");
    play(1);
    tap("btn_chat");
    play(1);
    tap("btn_bag");
    play(0.5);
    tap("scv_equipList/#1");
    play(1);
    tap("btn_close");
    play(1);
}

TEST_F(PartialFrames, AResizedWindow) {
    playAs("veteran");
    play(0.5);
    // The frame loop is told of it, but the output's new size alone draws everything.
    client().canvas().resize({768, 1024});
    const int whole = director().wholeFrames();
    play(1);
    // One whole frame for the new size; the rest of the second must go back to partial drawing.
    EXPECT_EQ(director().wholeFrames(), whole + 1);
    client().canvas().resize({500, 900});
    director().invalidate();
    play(1);
    tap("btn_bag");
    play(1);
}

}  // namespace
}  // namespace game
