/*
 * Runs the app on a virtual clock and feeds it touches, keys and text. Time passes only in
 * frame(), which wait() repeats; the input methods call no frame themselves, so a caller has to
 * let time pass for whatever needs it. Taps by path find the widget, scroll to it and check for
 * obstacles before they touch its centre, and type() builds on such a tap to reach its field.
 */
#include "tools/drive/HeadlessClient.h"

#include <algorithm>
#include <span>
#include <sstream>
#include <stdexcept>

#include "UI/DialogManager.h"
#include "UI/Lifecycle.h"
#include "UI/ScreenManager.h"
#include "base/ErrorTrap.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Input.h"
#include "tools/drive/WidgetPath.h"

namespace game {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
// Taking 1/60 off again and again leaves rounding errors; a remainder this small must not cost an
// extra frame.
constexpr double kNegligibleSeconds = 1e-9;
constexpr int kDragSteps = 10;

struct KeyName {
    std::string_view name;
    engine::Key key;
};

constexpr KeyName kKeys[] = {
    {"Backspace", engine::Key::Backspace}, {"Delete", engine::Key::Delete},
    {"Enter", engine::Key::Enter},         {"Tab", engine::Key::Tab},
    {"Left", engine::Key::Left},           {"Right", engine::Key::Right},
    {"Home", engine::Key::Home},           {"End", engine::Key::End},
};
constexpr KeyName kCommands[] = {
    {"A", engine::Key::SelectAll}, {"C", engine::Key::Copy}, {"X", engine::Key::Cut}, {"V", engine::Key::Paste}};

void pressKey(engine::Input& input, const std::string_view written) {
    std::string_view name = written;
    engine::KeyModifiers modifiers;
    const auto takes = [&name](std::string_view prefix) {
        const bool held = name.starts_with(prefix);
        if (held) name.remove_prefix(prefix.size());
        return held;
    };
    // Strips modifiers in whatever order they come: "Ctrl+Shift+Home" and "Shift+Ctrl+Home" both
    // leave "Home" with the two flags set.
    for (bool more = true; more;) {
        const bool shift = takes("Shift+");
        const bool control = !shift && takes("Ctrl+");
        modifiers.shift |= shift;
        modifiers.control |= control;
        more = shift || control;
    }
    // "Ctrl+C" looks up the letter among the commands, while "Ctrl+Right" has a longer name and
    // stays an ordinary key. A bare "C" or "Ctrl+Shift+C" is in neither case a command and throws
    // as unknown.
    const bool command = modifiers.control && !modifiers.shift && name.size() == 1;
    const std::span<const KeyName> names = command ? std::span<const KeyName>(kCommands) : kKeys;
    const auto found = std::ranges::find(names, name, &KeyName::name);
    if (found == names.end()) throw std::runtime_error("unknown key " + std::string(written));
    input.key(found->key, modifiers);
}

// Searches depth first, the node itself before its children, and passes over hidden branches.
// Returns null when there is no field.
TextField* firstField(Node& node) {
    if (auto* field = dynamic_cast<TextField*>(&node)) return field;
    for (const engine::NodePtr& child : node.children()) {
        if (TextField* field = child->visible() ? firstField(*child) : nullptr) return field;
    }
    return nullptr;
}

}  // namespace

// runner_ is built from clock_, random_, resources_ and canvas_, so these must stay declared
// before it in the class. The clock is held by reference and has to outlive the client.
HeadlessClient::HeadlessClient(const Surroundings& around)
    : clock_(around.clock),
      beforeFrame_(around.beforeFrame),
      random_(around.seed),
      resources_(engine::Resources::besideProgram()),
      canvas_(resources_, around.windowPixels, engine::layoutSizeOf(around.windowPixels)),
      runner_({clock_, random_, around.http, around.network, around.audio, around.storage, around.secrets,
               around.bridge, resources_, canvas_.graphics(), engine::layoutSizeOf(around.windowPixels),
               around.settings}) {}

void HeadlessClient::frame(double seconds) {
    beforeFrame_();
    clock_.advance(seconds);
    // The errors are copied before update() can act on the wish, so that they are still reported
    // after a restart. errors() includes those saved earlier, so several restarts add up.
    if (app().get<Lifecycle>().wish() == Lifecycle::Wish::Restart) errorsBeforeRestart_ = errors();
    runner_.update();
}

// Waiting 0.04 s gives two full frames and one of about 0.007 s. The loop runs at least once, so
// waiting 0 s still updates the app without moving the clock.
void HeadlessClient::wait(double seconds) {
    do {
        frame(std::clamp(seconds, 0.0, kFrameSeconds));
        seconds -= kFrameSeconds;
    } while (seconds > kNegligibleSeconds);
}

void HeadlessClient::tap(const std::string& path) {
    tap(findVisible(scene(), path));
}

void HeadlessClient::tap(Node& widget) {
    // Goes from the innermost scroll view outwards, so that a list inside another scrolling area
    // is brought into view as well.
    for (Node* above = widget.parent(); above; above = above->parent()) {
        if (auto* view = dynamic_cast<ScrollView*>(above)) view->reveal(widget);
    }
    // Asked only after scrolling, which can bring a widget out from where it could not be touched.
    // The box below is read late for the same reason: its place may have changed.
    if (const auto obstacle = obstacleToTap(widget)) throw std::runtime_error(describe(widget) + " is " + *obstacle);
    tapAt(widget.windowBox().centre());
}

void HeadlessClient::tapAt(Vec2 point) {
    app().director().input().press(point);
    app().director().input().release(point);
}

void HeadlessClient::drag(Vec2 from, Vec2 to) {
    engine::Input& input = app().director().input();
    input.press(from);
    // Ten even moves, the last exactly on the target: from x 0 to 100 they go to 10, 20 and so on
    // up to 100.
    for (int step = 1; step <= kDragSteps; ++step)
        input.move(from + (to - from) * (static_cast<double>(step) / kDragSteps));
    input.release(to);
}

void HeadlessClient::type(const std::string& path, const std::string& text) {
    // The path may name a container, such as a labelled row, whose first visible field is then
    // used.
    TextField* field = firstField(findVisible(scene(), path));
    if (!field) throw std::runtime_error("there is no text field at " + path);
    // A real tap, so a field that is covered throws here, before its text is touched. Selecting
    // all and deleting then clears the old text, in that order.
    tap(*field);
    engine::Input& input = app().director().input();
    input.key(engine::Key::SelectAll);
    input.key(engine::Key::Delete);
    input.type(text);
}

// Keys are pressed as they are parsed, so those before an unknown name have already taken effect
// when it throws.
void HeadlessClient::keys(const std::string& names) {
    std::istringstream words(names);
    for (std::string name; words >> name;) pressKey(app().director().input(), name);
}

std::string HeadlessClient::screen() {
    const ScreenManager& screens = app().get<ScreenManager>();
    return screens.hasCurrent() ? screens.getCurUIName() : "";
}

std::vector<std::string> HeadlessClient::dialogs() {
    return app().get<DialogManager>().getVisibleDialogs();
}

std::vector<std::string> HeadlessClient::errors() {
    std::vector<std::string> all = errorsBeforeRestart_;
    std::ranges::copy(app().get<ErrorTrap>().errors(), std::back_inserter(all));
    return all;
}

std::vector<std::string> HeadlessClient::missingFiles() const {
    return {resources_.missing().begin(), resources_.missing().end()};
}

void HeadlessClient::saveScreenshot(const std::string& file) {
    // Draws afresh, so that the picture shows the effect of input given since the last frame.
    app().director().draw();
    canvas_.savePng(file);
}

}  // namespace game
