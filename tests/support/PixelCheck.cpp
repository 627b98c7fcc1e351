/*
 * Checks partial drawing against full drawing. The client's own canvas gets only the changes, a
 * second canvas gets the whole window, and the two are compared pixel by pixel. The second canvas
 * is kept from one comparison to the next.
 */
#include "tests/support/PixelCheck.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/layout/Layouts.h"
#include "engine/scene/Director.h"
#include "tools/drive/HeadlessClient.h"
#include "tools/drive/WidgetPath.h"

namespace game {
namespace {

/// One failure tells enough; the later ones would mostly repeat it.
constexpr int kMostReported = 3;

std::string hex(engine::Color color) {
    return fmt::format("#{:02x}{:02x}{:02x}", color.r, color.g, color.b);
}

std::string rectText(const engine::Rect& area) {
    return fmt::format("({:.1f}, {:.1f}) {:.1f} x {:.1f}", area.x, area.y, area.width, area.height);
}

}  // namespace

PixelCheck::PixelCheck(int everyNth) : everyNth_(everyNth), resources_(engine::Resources::besideProgram()) {}

PixelCheck::~PixelCheck() = default;

void PixelCheck::frame(HeadlessClient& client) {
    engine::Director& director = client.app().director();
    if (!director.needsDrawing()) return;
    // Frames with nothing to draw have returned already and do not count: with `everyNth_` 3, the
    // third, sixth and ninth drawn frames are compared.
    if (++turn_ % everyNth_ == 0) return compare(client);
    director.draw();
}

void PixelCheck::now(HeadlessClient& client) {
    if (client.app().director().needsDrawing()) compare(client);
}

void PixelCheck::compare(HeadlessClient& client) {
    engine::Director& director = client.app().director();
    const engine::Offscreen& canvas = client.canvas();
    director.draw();
    // The canvas is made at the first comparison and again whenever the size in pixels changes, as
    // both must match pixel for pixel.
    if (!whole_ || whole_->pixels() != canvas.pixels()) {
        whole_ = std::make_unique<engine::Offscreen>(resources_, canvas.pixels(), director.windowSize());
    }
    director.drawWhole(whole_->graphics());
    ++compared_;
    const auto difference = canvas.firstDifference(*whole_);
    // Without a difference nothing is counted. A fourth failure still raises `failed_` but is not
    // reported.
    if (!difference || ++failed_ > kMostReported) return;

    const auto [x, y] = *difference;
    // Half a pixel is added to hit the pixel's centre: pixel (10, 20) is looked up at (10.5,
    // 20.5).
    const engine::Vec2 point = canvas.toLayout({x + 0.5, y + 0.5});
    std::string drawn;
    for (const auto& [node, area] : director.drawnAt(point)) {
        drawn += fmt::format("\n  {} ({}{}) over {}", describe(*node), node->kind(),
                             node->text().empty() ? "" : ", \"" + node->text() + "\"", rectText(area));
    }
    ADD_FAILURE() << fmt::format(
        "frame {} drawn in part differs from the whole at pixel ({}, {}), point ({:.1f}, {:.1f}): {} instead of {}; "
        "the change of one of these was missed, most likely the last:{}",
        compared_, x, y, point.x, point.y, hex(canvas.pixel(x, y)), hex(whole_->pixel(x, y)),
        drawn.empty() ? " none" : drawn);
    if (const char* folder = std::getenv("RUVEL_SHOTS")) {
        canvas.savePng(fmt::format("{}/pixels-{}-part.png", folder, failed_));
        whole_->savePng(fmt::format("{}/pixels-{}-whole.png", folder, failed_));
    }
}

}  // namespace game
