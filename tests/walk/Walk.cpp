/*
 * Turns each tour into four GoogleTest tests, one for each window size and one that compares
 * pixels, and runs them. TOUR calls enrol while static variables are initialised, so the tests and
 * the set of named pages exist before the first test starts. A running walk strikes pages off its
 * own unseen set at each look and fails if some are left at the end.
 */
#include "tests/walk/Walk.h"

#include <array>
#include <cstdlib>
#include <filesystem>

#include "UI/Catalog.h"
#include "UI/GameArea.h"
#include "tests/walk/LayoutFaults.h"
#include "tools/drive/HeadlessClient.h"

namespace game {
namespace {

constexpr std::array<engine::Size, 3> kWindows{{{640, 960}, {640, 1136}, {768, 1024}}};
/// Of the frames along a tour that have something to draw, the pixel check compares one in so many.
constexpr int kFramesPerPixelCheck = 4;

// A local static is built on first use, so a tour in another source file can enrol before this
// file's own statics are ready.
std::set<std::string>& pagesOfAllTours() {
    static std::set<std::string> pages;
    return pages;
}

TEST(Catalog, EveryPageIsOnATour) {
    const Catalog catalog;
    std::set<std::string> names;
    for (const CatalogEntry& entry : catalog.entries()) {
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name << " is listed twice";
        EXPECT_TRUE(pagesOfAllTours().contains(entry.name)) << entry.name << " is on no tour";
    }
}

}  // namespace

bool Walk::enrol(const char* tour, const Texts& pages, Factory make, const char* file, int line) {
    pagesOfAllTours().insert(pages.begin(), pages.end());
    // Gives names such as "Walk.Tower_640x960". The factory runs once for each test, and
    // GoogleTest deletes the walk it returns.
    for (const engine::Size window : kWindows) {
        const std::string name = fmt::format("{}_{}x{}", tour, window.width, window.height);
        testing::RegisterTest("Walk", name.c_str(), nullptr, nullptr, file, line, [=]() -> Walk* {
            Walk* walk = make();
            walk->name_ = name;
            walk->windowPixels = window;
            walk->unseen_ = {pages.begin(), pages.end()};
            return walk;
        });
    }
    testing::RegisterTest("Pixels", tour, nullptr, nullptr, file, line, [=]() -> Walk* {
        Walk* walk = make();
        walk->name_ = std::string("Pixels_") + tour;
        walk->windowPixels = kWindows[0];
        walk->unseen_ = {pages.begin(), pages.end()};
        walk->pixels_ = std::make_unique<PixelCheck>(kFramesPerPixelCheck);
        return walk;
    });
    return true;
}

void Walk::TestBody() {
    // The hook has to be in place before the tour starts, because the tour itself drives the
    // frames.
    if (pixels_) beforeFrame = [this] { pixels_->frame(client()); };
    tour();
    EXPECT_EQ(unseen_, std::set<std::string>{}) << "the tour did not look at these";
}

void Walk::look(const std::string& scene) {
    while (Node* passingText = client().scene().childByTag(layer::kToast)) passingText->remove();
    for (const std::string& dialog : dialogs()) unseen_.erase(dialog);
    // Erasing a page that the tour did not name does nothing, so passing through other pages is
    // harmless.
    unseen_.erase(screen());
    for (const std::string& fault : layoutFaults(client().scene())) ADD_FAILURE() << scene << ": " << fault;

    if (pixels_) pixels_->now(client());
    const char* folder = std::getenv("RUVEL_SHOTS");
    // Draws even when no screenshot is wanted, so that the drawing code runs at every look.
    if (!folder) return app().director().draw();
    std::filesystem::create_directories(folder);
    client().saveScreenshot(fmt::format("{}/{}-{}.png", folder, name_, scene));
}

}  // namespace game
