/*
 * Starts the client and runs its frame loop. `main` obtains the launch options, `play` builds the
 * engine parts and hands them to an `AppRunner`, and `runFrames` then repeats the same round: wait
 * for window events, update, handle the events, draw if needed. The loop ends when the runner has
 * ended or a Quit event arrives. Standard exceptions travel up to `main`, which prints them and
 * returns 1.
 */
#include <algorithm>
#include <cstdio>

#include "App.h"
#include "CommandLine.h"
#include "engine/Clock.h"
#include "engine/CurlHttp.h"
#include "engine/DesktopSecretStore.h"
#include "engine/PosixNetwork.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Storage.h"
#include "engine/layout/Layouts.h"
#include "engine/sdl/DesktopBridge.h"
#include "engine/sdl/MixerAudio.h"
#include "engine/sdl/Window.h"

namespace game {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr double kUnattendedFrameSeconds = 1.0 / 20;
constexpr double kMinimisedFrameSeconds = 0.1;
constexpr double kSecondsUntilUnattended = 10;

/// The game stays open all day, so its animations run at full rate only while somebody works it.
double frameSeconds(const engine::Window& window, double secondsSinceEvent) {
    if (window.minimised()) return kMinimisedFrameSeconds;
    // Any window event restarts the ten seconds, a mere pointer movement included.
    return secondsSinceEvent < kSecondsUntilUnattended ? kFrameSeconds : kUnattendedFrameSeconds;
}

/// False when the window was closed.
bool handle(App& app, const engine::WindowEvent& event) {
    using Kind = engine::WindowEvent::Kind;
    engine::Input& input = app.director().input();
    switch (event.kind) {
        case Kind::Press: input.press(event.point); break;
        case Kind::Move: input.move(event.point); break;
        case Kind::Release: input.release(event.point); break;
        case Kind::Wheel: input.wheel(event.point, event.notches); break;
        case Kind::Text: input.type(event.text); break;
        case Kind::Compose: input.compose(event.text); break;
        case Kind::Key: input.key(event.key, event.modifiers); break;
        case Kind::Back: app.escapeKeyPressed(); break;
        case Kind::Background:
            input.cancel();
            app.applicationOnDeactive();
            break;
        // Coming back to the foreground needs a redraw too, hence the fall through.
        case Kind::Foreground: app.applicationOnActive(); [[fallthrough]];
        case Kind::Exposed: app.director().invalidate(); break;
        case Kind::Quit: return false;
    }
    return true;
}

/// Sleeps until something is due and draws only what has changed, at most once a frame time.
void runFrames(AppRunner& runner, engine::Window& window, const engine::Clock& clock) {
    double lastDrawing = 0;
    double lastEvent = clock.steadyTime();
    // The first wait is 0, so the first round starts without delay.
    for (double sleep = 0; !runner.ended();) {
        const std::vector<engine::WindowEvent> events = window.waitForEvents(sleep);
        const double start = clock.steadyTime();
        if (!events.empty()) lastEvent = start;
        const double frame = frameSeconds(window, start - lastEvent);
        runner.update();
        // Fetched anew after each update and not kept between rounds, so the loop still holds if
        // the runner has replaced its app.
        App& app = runner.app();
        // Stops at the first event that returns false, so whatever follows a Quit is not handled.
        if (!std::ranges::all_of(events, [&app](const auto& event) { return handle(app, event); })) return;
        if (app.director().input().takeDroppedComposition()) window.dropComposition();

        // Asked twice in a round, since the drawing in between can change the answer.
        const auto wantsDrawing = [&] { return app.director().needsDrawing() && !window.minimised(); };
        if (wantsDrawing() && start >= lastDrawing + frame) {
            app.director().draw();
            lastDrawing = start;
        }
        const double now = clock.steadyTime();
        // With a drawing still wanted, the sleep lasts until its turn: last drawn at 5.00, a frame
        // of 0.05 and now 5.02 leave 0.03. Otherwise it lasts until the app's next update, but at
        // least for the rest of this frame, so an update due at once cannot make the loop spin.
        sleep = wantsDrawing() ? lastDrawing + frame - now : std::max(app.secondsToNextUpdate(), start + frame - now);
    }
}

void play(const LaunchOptions& options) {
    // Computed once and given to both the window and the app, so that the two agree.
    const engine::Size layoutSize = engine::layoutSizeOf(options.windowPixels);
    engine::Resources resources = engine::Resources::besideProgram();
    engine::Window window("Ruvel", resources, options.windowPixels, layoutSize);
    engine::SystemClock clock;
    engine::Random random(options.seed.value_or(engine::Random::freshSeed()));
    engine::CurlHttp http;
    engine::PosixNetwork network;
    engine::MixerAudio audio(resources);
    engine::Storage storage(options.storageFile());
    engine::DesktopSecretStore secrets(kSecretSchema);
    engine::DesktopBridge bridge;
    // Declared last and so destroyed first, while the parts it was given still exist.
    AppRunner runner({clock, random, http, network, audio, storage, secrets, bridge, resources, window.graphics(),
                      layoutSize, options.settings});
    runFrames(runner, window, clock);
}

}  // namespace
}  // namespace game

int main(int argc, char** argv) {
    try {
        // Without options there is nothing to play, and the exit status is still 0.
        if (const auto options = game::prepareLaunch("Ruvel, the idle role-playing game", argc, argv))
            game::play(*options);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "client: %s\n", error.what());
        return 1;
    }
}
