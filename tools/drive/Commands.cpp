/*
 * Carries out text commands on a HeadlessClient. answerCommand takes the first word of the line,
 * finds it in kCommands and runs its function with a Call, which holds the client, the words not
 * yet read and the answer to fill in. Functions report trouble by throwing, and answerCommand
 * turns the exception into an answer with the error's text.
 */
#include "tools/drive/Commands.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "UI/UiModule.h"
#include "engine/scene/Input.h"
#include "tools/drive/HeadlessClient.h"

namespace game {
namespace {

// In seconds of the client's clock, about eleven and a half days.
constexpr double kLongestWait = 1e6;

/// The words of a line after the command.
class Arguments {
public:
    explicit Arguments(const std::string& line) : words_(line) {}

    // Reads up to the next blank and converts to T; `what` names the value in the error when it is
    // absent or does not convert.
    template <class T>
    T next(const char* what) {
        T value{};
        if (!(words_ >> value)) throw std::runtime_error(std::string("expected ") + what);
        return value;
    }

    /// Everything after the one blank that follows the last word.
    std::string rest() {
        // Only one blank is dropped, so further ones belong to the text: "type name  Bob" types "
        // Bob". With nothing left, the text is empty and no error is raised.
        std::string text;
        std::getline(words_.ignore(1), text);
        return text;
    }

private:
    std::istringstream words_;
};

Value listOf(const std::vector<std::string>& texts) {
    return Value::list({texts.begin(), texts.end()});
}

// Leaves out the parent itself. A hidden node is skipped with all that lies below it, even where a
// descendant counts as visible on its own.
Value visibleChildren(const Node& parent) {
    Value nodes = Value::list();
    for (const engine::NodePtr& node : parent.children()) {
        if (!node->visible()) continue;
        const engine::Rect box = node->windowBox();
        const auto* button = dynamic_cast<const Button*>(node.get());
        // For a button with a text, the colour reported is that of its title, not of the button's
        // node.
        const Color color = button && !button->text().empty() ? button->title().style.color : node->color();
        nodes.push(Value::object({{"name", node->name()},
                                  {"kind", node->kind()},
                                  {"text", node->text()},
                                  {"image", node->imagePath()},
                                  {"color", Value::list({color.r, color.g, color.b})},
                                  {"box", Value::list({box.x, box.y, box.width, box.height})},
                                  {"children", visibleChildren(*node)}}));
    }
    return nodes;
}

// State of one command. The answer starts as a success, so a function without results need not
// touch it. Words are consumed as they are read, so functions must read them in the order in which
// the line gives them.
struct Call {
    HeadlessClient& client;
    Arguments arguments;
    Value answer = Value::object({{"ok", true}});

    std::string word(const char* what) { return arguments.next<std::string>(what); }
};

void wait(Call& call) {
    const auto seconds = call.arguments.next<double>("SECONDS");
    // Checked before the client starts, as it would step through the whole time frame by frame.
    if (seconds < 0 || seconds > kLongestWait) throw std::runtime_error("SECONDS is out of range");
    call.client.wait(seconds);
}

void tapAt(Call& call) {
    // Braces guarantee that X is read before Y; as arguments in parentheses the two reads could
    // happen in either order.
    call.client.tapAt({call.arguments.next<double>("X"), call.arguments.next<double>("Y")});
}

void type(Call& call) {
    // The path has to be taken before rest(), which uses up the line. It is a single word and
    // cannot contain blanks, whereas the text can.
    const std::string path = call.word("PATH");
    call.client.type(path, call.arguments.rest());
}

void state(Call& call) {
    const std::string screen = call.client.screen();
    call.answer.set("screen", screen.empty() ? Value() : Value(screen));
    call.answer.set("dialogs", listOf(call.client.dialogs()));
    call.answer.set("errors", listOf(call.client.errors()));
    call.answer.set("missing", listOf(call.client.missingFiles()));
}

struct Command {
    std::string_view name;
    void (*run)(Call&);
};

// The functions are plain pointers, so a lambda here cannot capture anything and gets all it needs
// from the Call. Arguments read with word() end at a blank; those read with rest(), such as the
// file name of "shot", may contain some.
constexpr std::array kCommands{
    Command{"wait", wait},
    Command{"tap", [](Call& call) { call.client.tap(call.word("PATH")); }},
    Command{"tap-at", tapAt},
    Command{"type", type},
    Command{"key", [](Call& call) { call.client.keys(call.arguments.rest()); }},
    Command{"text", [](Call& call) { call.client.app().director().input().type(call.arguments.rest()); }},
    Command{"compose", [](Call& call) { call.client.app().director().input().compose(call.arguments.rest()); }},
    Command{"tree", [](Call& call) { call.answer.set("tree", visibleChildren(call.client.scene())); }},
    Command{"state", state},
    Command{"open", [](Call& call) { call.client.app().get<UiModule>().showDialog(call.word("NAME")); }},
    Command{"switch", [](Call& call) { call.client.app().get<UiModule>().switchTo(call.word("KEY")); }},
    Command{"back", [](Call& call) { call.client.app().escapeKeyPressed(); }},
    Command{"foreground", [](Call& call) { call.client.app().applicationOnActive(); }},
    Command{"shot", [](Call& call) { call.client.saveScreenshot(call.arguments.rest()); }},
};

}  // namespace

Value answerCommand(HeadlessClient& client, const std::string& line) {
    try {
        // Inside the try, so that an empty line is answered with "expected a command" like other
        // errors.
        Call call{client, Arguments(line)};
        const std::string name = call.word("a command");
        const auto command = std::ranges::find(kCommands, name, &Command::name);
        if (command == kCommands.end()) throw std::runtime_error("unknown command " + name);
        command->run(call);
        return call.answer;
    } catch (const std::exception& error) {
        // Starts a new answer, so that nothing a function had set before it failed gets out.
        return Value::object({{"ok", false}, {"error", error.what()}});
    }
}

}  // namespace game
