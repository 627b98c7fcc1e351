/*
 * Opens the game's window and turns SDL's events into the game's own. `waitForEvents` takes them
 * from the queue and passes each to `Parts::translate`, which drops those that mean nothing to the
 * game. Mouse positions go through the renderer into layout coordinates, and the last one is kept
 * for wheel events. `Parts` also remembers whether the window is minimised, which decides how its
 * return is reported.
 */
#include "engine/sdl/Window.h"

#include <algorithm>
#include <cmath>

#include "engine/sdl/Renderer.h"

namespace engine {
namespace {

using Kind = WindowEvent::Kind;

// Keeps SDL's video running for as long as it lives. The hints are set first because the driver is
// chosen during initialisation. If that fails, the constructor throws and the destructor does not
// run, so starts and stops stay paired.
class VideoSystem {
public:
    VideoSystem() {
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // Left to itself the library falls back on drivers that show nothing. The environment still overrides this.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error("no display to open a window on");
    }
    VideoSystem(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// Shrinks both sides alike when the wanted height exceeds the first display's usable height: 2000
// by 1600 on 800 usable rows becomes 1000 by 800. It never enlarges, and it keeps the wanted size
// if the bounds are unknown.
sdl::Owned<SDL_Window> openWindow(const std::string& title, Size pixels) {
    SDL_Rect desktop{};
    const bool known = SDL_GetDisplayUsableBounds(0, &desktop) == 0 && desktop.h > 0;
    const double fit = known ? std::min(1.0, desktop.h / pixels.height) : 1;
    return sdl::own(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     static_cast<int>(pixels.width * fit), static_cast<int>(pixels.height * fit),
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                    "a window");
}

/// Whether the current OpenGL context has no graphics card behind it.
bool isEmulatedOpenGl() {
    constexpr unsigned kGlRenderer = 0x1F01;
    // A renderer that does not use OpenGL leaves no current context, and so does not count as
    // emulated.
    if (!SDL_GL_GetCurrentContext()) return false;
    const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = getString ? getString(kGlRenderer) : nullptr;
    return name && std::string_view(name).starts_with("llvmpipe");
}

/// Emulated OpenGL costs far more processor time than the software renderer, which only X11 can show without OpenGL.
sdl::Owned<SDL_Renderer> openRenderer(SDL_Window* window) {
    sdl::Owned<SDL_Renderer> renderer = sdl::own(SDL_CreateRenderer(window, -1, 0), "a renderer");
    if (!isEmulatedOpenGl() || std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return renderer;
    // A window can have only one renderer, so the first has to go before the second is created.
    renderer.reset();
    // Keeps the software renderer's window surface from being shown through an accelerated
    // renderer, which would bring the emulated OpenGL back.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return sdl::own(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE), "a renderer");
}

std::optional<Key> editingKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_TAB: return Key::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        default: return std::nullopt;
    }
}

std::optional<Key> commandKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_a: return Key::SelectAll;
        case SDLK_c: return Key::Copy;
        case SDLK_x: return Key::Cut;
        case SDLK_v: return Key::Paste;
        default: return std::nullopt;
    }
}

// Plain letters give nothing here, since they arrive as text events.
std::optional<WindowEvent> keyEvent(const SDL_KeyboardEvent& event) {
    const SDL_Keycode code = event.keysym.sym;
    if (code == SDLK_ESCAPE || code == SDLK_AC_BACK)
        return event.repeat ? std::nullopt : std::optional(WindowEvent{Kind::Back});
    const KeyModifiers modifiers{(event.keysym.mod & KMOD_SHIFT) != 0, (event.keysym.mod & KMOD_CTRL) != 0};
    // With Shift held as well, Control no longer makes a command, but editing keys still pass with
    // both modifiers: Control+Shift+Left is Left, while Control+Shift+C is nothing.
    const std::optional<Key> command = modifiers.control && !modifiers.shift ? commandKey(code) : std::nullopt;
    const std::optional<Key> key = command ? command : editingKey(code);
    if (!key) return std::nullopt;
    return WindowEvent{.kind = Kind::Key, .key = *key, .modifiers = modifiers};
}

}  // namespace

// Holds everything that needs SDL to be running, and the state that translating one event leaves
// for the next.
class Window::Parts {
public:
    Parts(const std::string& title, Resources& resources, Size pixels, Size layoutSize)
        : window_(openWindow(title, pixels)),
          renderer(openRenderer(window_.get()), resources, layoutSize, window_.get()) {
        // Text and composition events arrive only while text input is on.
        SDL_StartTextInput();
    }

    std::optional<WindowEvent> translate(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: return WindowEvent{Kind::Quit};
            case SDL_MOUSEBUTTONDOWN: return buttonEvent(Kind::Press, event.button);
            case SDL_MOUSEBUTTONUP: return buttonEvent(Kind::Release, event.button);
            case SDL_MOUSEMOTION: return WindowEvent{Kind::Move, pointAt(event.motion.x, event.motion.y)};
            case SDL_MOUSEWHEEL: return WindowEvent{Kind::Wheel, pointer_, event.wheel.preciseY};
            case SDL_TEXTINPUT: return WindowEvent{.kind = Kind::Text, .text = event.text.text};
            case SDL_TEXTEDITING: return WindowEvent{.kind = Kind::Compose, .text = event.edit.text};
            case SDL_KEYDOWN: return keyEvent(event.key);
            case SDL_WINDOWEVENT: return windowEvent(event.window);
            default: return std::nullopt;
        }
    }

private:
    /// The one place where the desktop's coordinates become the game's.
    Vec2 pointAt(int x, int y) {
        // Starting from 1 gives a density of 1 if the sizes stay unset.
        int points = 1;
        int pixels = 1;
        SDL_GetWindowSize(window_.get(), &points, nullptr);
        SDL_GetWindowSizeInPixels(window_.get(), &pixels, nullptr);
        // Mouse events count in window points, the renderer in pixels: a window 800 points and
        // 1600 pixels wide has a density of 2, so the point (100, 50) is the pixel (200, 100).
        const double density = static_cast<double>(pixels) / std::max(1, points);
        return pointer_ = renderer.toLayout({x * density, y * density});
    }

    // Other buttons are ignored and leave the remembered pointer as it was.
    std::optional<WindowEvent> buttonEvent(Kind kind, const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT) return std::nullopt;
        return WindowEvent{kind, pointAt(event.x, event.y)};
    }

    std::optional<WindowEvent> windowEvent(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_MINIMIZED: minimised = true; return WindowEvent{Kind::Background};
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
                // Only the first return after minimising is Foreground, and it clears the flag.
                // Maximising a window that was already visible is just Exposed.
                return WindowEvent{std::exchange(minimised, false) ? Kind::Foreground : Kind::Exposed};
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SIZE_CHANGED: return WindowEvent{Kind::Exposed};
            default: return std::nullopt;
        }
    }

    // The order of the members matters: video starts before the window and the window before the
    // renderer, and they are destroyed in reverse.
    VideoSystem video_;
    sdl::Owned<SDL_Window> window_;
    Vec2 pointer_;

public:
    sdl::Renderer renderer;
    bool minimised = false;
};

Window::Window(const std::string& title, Resources& resources, Size pixels, Size layoutSize)
    : parts_(std::make_unique<Parts>(title, resources, pixels, layoutSize)) {}

// Defined here because destroying the parts needs their complete type.
Window::~Window() = default;

Graphics& Window::graphics() {
    return parts_->renderer;
}

bool Window::minimised() const {
    return parts_->minimised;
}

// Waits for the first event only, then empties the queue without waiting. The result can be empty
// before the time is up, when the events that came were all dropped by `translate`.
std::vector<WindowEvent> Window::waitForEvents(double seconds) {
    std::vector<WindowEvent> events;
    SDL_Event event;
    // Rounded up, so that a short wait does not become none: 0.0004 seconds wait 1 millisecond.
    // Negative times only poll.
    const int milliseconds = static_cast<int>(std::ceil(std::max(0.0, seconds) * 1000));
    for (bool got = SDL_WaitEventTimeout(&event, milliseconds); got; got = SDL_PollEvent(&event)) {
        if (auto translated = parts_->translate(event)) events.push_back(std::move(*translated));
    }
    return events;
}

// Discards the unfinished composition but leaves text input on.
void Window::dropComposition() {
    SDL_ClearComposition();
}

}  // namespace engine
