#pragma once

#include <memory>
#include <string>

#include "engine/Resources.h"
#include "engine/sdl/Offscreen.h"

namespace game {

class HeadlessClient;

/// Draws the client's frames as the frame loop does, only what changed, and beside each of them all of the window
/// into a canvas of its own. The test fails at the first pixel in which the two differ, with the nodes drawn there.
class PixelCheck {
public:
    /// Compares one in so many of the frames that have something to draw; the others are drawn all the same.
    explicit PixelCheck(int everyNth = 1);
    ~PixelCheck();

    /// Draws, if something changed, and compares if it is the frame's turn.
    void frame(HeadlessClient& client);
    /// Draws, if something changed, and compares.
    void now(HeadlessClient& client);
    int compared() const { return compared_; }
    int failed() const { return failed_; }

private:
    void compare(HeadlessClient& client);

    int everyNth_;
    int turn_ = 0;
    int compared_ = 0;
    int failed_ = 0;
    engine::Resources resources_;
    std::unique_ptr<engine::Offscreen> whole_;
};

}  // namespace game
