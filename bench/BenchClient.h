#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>

#include "tests/support/PlayTest.h"
#include "tools/drive/HeadlessClient.h"

namespace game {

/// The client and the stand-in in one process, drawing with the software renderer at 640 by 960.
class BenchClient final : public PlayTest {
public:
    BenchClient() { ::setenv("RUVEL_QUIET", "1", true); }

    void draw() { app().director().draw(); }
    /// A frame that draws all of the window, as the first of a screen does.
    void drawWhole() {
        app().director().invalidate();
        draw();
    }

    /// Advances the clock as the frame loop does and returns the number of frames that it would have drawn.
    int play(double seconds, double frameSeconds = 1.0 / 60) {
        int drawn = 0;
        for (; seconds > 0; seconds -= frameSeconds) {
            client().frame(frameSeconds);
            if (!app().director().needsDrawing()) continue;
            draw();
            ++drawn;
        }
        return drawn;
    }

private:
    void TestBody() override {}
};

/// In seconds of processor time.
template <class Work>
double timeOf(Work work) {
    const std::clock_t start = std::clock();
    work();
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

}  // namespace game
