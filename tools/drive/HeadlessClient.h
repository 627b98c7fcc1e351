#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "App.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/sdl/Offscreen.h"

namespace game {

/// The real client without a window, on a virtual clock, worked by real touches. The paths are those of WidgetPath.h.
class HeadlessClient {
public:
    struct Surroundings {
        engine::VirtualClock& clock;
        engine::Http& http;
        engine::Network& network;
        engine::Audio& audio;
        engine::Storage& storage;
        engine::SecretStore& secrets;
        engine::NativeBridge& bridge;
        Settings settings;
        engine::Size windowPixels;
        std::uint64_t seed;
        std::function<void()> beforeFrame;
    };

    explicit HeadlessClient(const Surroundings& surroundings);

    App& app() { return runner_.app(); }
    engine::Node& scene() { return app().director().scene(); }
    bool ended() { return runner_.ended(); }

    void frame(double seconds);
    /// Advances the clock frame by frame.
    void wait(double seconds);

    /// Scrolls the widget into view and touches its centre. Throws when it is missing, hidden or covered.
    void tap(const std::string& path);
    void tap(engine::Node& widget);
    void tapAt(engine::Vec2 point);
    void drag(engine::Vec2 from, engine::Vec2 to);
    /// Replaces the text of the field at or below the path, through text input.
    void type(const std::string& path, const std::string& text);
    /// Keys as a desktop names them, joined by blanks: "Left Shift+Home Ctrl+Right Ctrl+C".
    void keys(const std::string& names);

    /// The key of the main screen in front; empty outside a game.
    std::string screen();
    std::vector<std::string> dialogs();
    std::vector<std::string> errors();
    std::vector<std::string> missingFiles() const;

    void saveScreenshot(const std::string& file);
    engine::Offscreen& canvas() { return canvas_; }

private:
    engine::VirtualClock& clock_;
    std::function<void()> beforeFrame_;
    engine::Random random_;
    engine::Resources resources_;
    engine::Offscreen canvas_;
    AppRunner runner_;
    std::vector<std::string> errorsBeforeRestart_;
};

}  // namespace game
