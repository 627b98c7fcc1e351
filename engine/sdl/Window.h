#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Graphics.h"
#include "engine/scene/Input.h"

namespace engine {

class Resources;

struct WindowEvent {
    enum class Kind { Press, Move, Release, Wheel, Text, Compose, Key, Back, Foreground, Background, Exposed, Quit };

    Kind kind;
    /// In window coordinates.
    Vec2 point;
    double notches = 0;
    std::string text;
    Key key{};
    KeyModifiers modifiers;
};

/// The game's window on a desktop. It can be resized; the layout area is scaled to fit.
class Window {
public:
    /// Throws when there is no display. A window that is too high for the desktop opens smaller.
    Window(const std::string& title, Resources& resources, Size pixels, Size layoutSize);
    ~Window();

    Graphics& graphics();
    bool minimised() const;
    /// Sleeps until something happens, at most that long.
    std::vector<WindowEvent> waitForEvents(double seconds);
    /// Makes the input method forget what it was composing.
    void dropComposition();

private:
    class Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace engine
