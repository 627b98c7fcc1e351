/*
 * Runs a headless client in surroundings the test owns and offers moves to drive it and questions
 * about what it shows. launch() builds the client; shutDown() checks its errors and missing files
 * before destroying it. Moves such as tap() and open() end in settle(), which runs frames until no
 * answer is waiting, so that the questions see a finished state. type() and keys() do not settle
 * by themselves.
 */
#include "tests/support/ClientTest.h"

#include <algorithm>
#include <stdexcept>

#include "UI/Catalog.h"
#include "UI/GameArea.h"
#include "UI/MessageManager.h"
#include "tools/drive/HeadlessClient.h"
#include "tools/drive/WidgetPath.h"

// GoogleTest finds these overloads through the argument's namespace and uses them in failure
// messages.
void engine::PrintTo(Color color, std::ostream* out) {
    *out << fmt::format("({}, {}, {})", color.r, color.g, color.b);
}

void engine::PrintTo(Vec2 point, std::ostream* out) {
    *out << fmt::format("({}, {})", point.x, point.y);
}

namespace game {
namespace {

constexpr int kQuietFramesToSettle = 4;
constexpr int kMostFramesToSettle = 200;
constexpr double kSecondsToLoginScreen = 1.2;
constexpr double kSecondsToHub = 1.2;

// A hidden child is left out with everything below it; the starting node itself is not tested.
void collectTexts(const Node& node, Texts& texts) {
    if (!node.text().empty()) texts.push_back(node.text());
    for (const engine::NodePtr& child : node.children()) {
        if (child->visible()) collectTexts(*child, texts);
    }
}

std::string joinedText(const Node& node) {
    // A node's own text wins; only without one are the texts below it joined, with nothing between
    // them.
    if (!node.text().empty()) return node.text();
    Texts texts;
    collectTexts(node, texts);
    std::string joined;
    for (const std::string& text : texts) joined += text;
    return joined;
}

}  // namespace

ClientTest::ClientTest() : settings{"http://release.test", "http://test.test", dataFolder.path()} {}

// Defined here, where HeadlessClient is a complete type, as the owning pointer needs for deleting
// it.
ClientTest::~ClientTest() = default;

void ClientTest::TearDown() {
    shutDown();
}

void ClientTest::shutDown() {
    if (!client_) return;
    // Sees only errors the test has not taken, so a test that expects some must call takeErrors()
    // first.
    EXPECT_EQ(takeErrors(), Texts{}) << "errors were trapped";
    if (!missingFilesAllowed_) {
        EXPECT_EQ(client().missingFiles(), Texts{}) << "files were missing";
    }
    client_.reset();
    // The count belongs to the client just destroyed; the next one starts a new list.
    errorsTaken_ = 0;
}

void ClientTest::launch() {
    // A relaunch thus checks the old client too, and never has two alive at once.
    shutDown();
    const auto eachFrame = [this] {
        bridge.poll();
        // Looked up at each frame, so a test can set or change it after the launch.
        if (beforeFrame) beforeFrame();
    };
    client_ = std::make_unique<HeadlessClient>(HeadlessClient::Surroundings{
        clock, *http, *tcp, audio, storage, *secrets, bridge, settings, windowPixels, 1, eachFrame});
    settle();
}

void ClientTest::reachLoginScreen() {
    if (!client_) launch();
    wait(kSecondsToLoginScreen);
    // The account dialog comes up in front of the announcement.
    if (isOpen("InfoDialog"))
        static_cast<Dialog&>(get<Catalog>().dialog("InfoDialog").page(get<UiModule>().context())).close();
}

void ClientTest::logIn(const std::string& account, const std::string& password) {
    // Without the account dialog both arguments go unused and only login_button is tapped.
    if (isOpen("LoginAccount")) {
        type("pnl_username", account);
        type("pnl_password", password);
        tap("btn_login");
    }
    tap("login_button");
}

void ClientTest::reachHub() {
    wait(kSecondsToHub);
    // dialogs() returns a copy, so closing them does not disturb the loop.
    for (const std::string& name : dialogs()) {
        static_cast<Dialog&>(get<Catalog>().dialog(name).page(get<UiModule>().context())).close();
    }
    if (screen() != "mainUI") throw std::runtime_error("the game was not entered; alert: " + alert());
    // Empties the messages from entering the game, so that a test later sees only its own.
    toasts();
}

App& ClientTest::app() {
    return client().app();
}

void ClientTest::wait(double seconds) {
    client().wait(seconds);
    settle();
}

void ClientTest::settle() {
    // One waiting answer starts the count again, because its delivery may cause new requests. If
    // answers wait during the first ten frames, the loop ends after fourteen.
    for (int frame = 0, quiet = 0; quiet < kQuietFramesToSettle; ++frame) {
        if (frame == kMostFramesToSettle) throw std::runtime_error("the client sends requests without end");
        quiet = server.hasAnswersToDeliver() ? 0 : quiet + 1;
        client().frame(0);
    }
}

void ClientTest::tap(const std::string& path) {
    client().tap(path);
    settle();
}

void ClientTest::type(const std::string& path, const std::string& text) {
    client().type(path, text);
}

void ClientTest::keys(const std::string& names) {
    client().keys(names);
}

void ClientTest::back() {
    app().escapeKeyPressed();
    settle();
}

void ClientTest::foreground() {
    app().applicationOnActive();
    settle();
}

void ClientTest::answer(const std::string& command, const std::string& payload, std::size_t skipped) {
    server.answer(command, payload, skipped);
    settle();
}

void ClientTest::open(const std::string& dialog) {
    get<UiModule>().showDialog(dialog);
    settle();
}

void ClientTest::switchTo(const std::string& key) {
    get<UiModule>().switchTo(key);
    settle();
}

// Throws for a missing path, where shown() answers false.
Node& ClientTest::widget(const std::string& path) {
    if (Node* node = findAny(client().scene(), path)) return *node;
    throw std::runtime_error(path + " is missing");
}

bool ClientTest::shown(const std::string& path) {
    const Node* node = findAny(client().scene(), path);
    return node && node->shown();
}

std::string ClientTest::text(const std::string& path) {
    return joinedText(widget(path));
}

Texts ClientTest::texts(const std::string& path) {
    Texts found;
    collectTexts(widget(path), found);
    return found;
}

// Counts direct children only, and of these the visible ones.
int ClientTest::rows(const std::string& path) {
    return static_cast<int>(std::ranges::count_if(widget(path).children(), &Node::visible));
}

// Reading also clears them, so each toast is reported once.
Texts ClientTest::toasts() {
    Texts onScreen = get<MessageManager>().toasts();
    get<MessageManager>().purgeMessages();
    return onScreen;
}

std::string ClientTest::alert() {
    Node* root = client().scene().childByTag(layer::kAlert);
    if (!root) return "";
    const View view(*root);
    // Alerts come in two layouts: one with a single message label, the other with a title and a
    // panel whose texts are joined.
    if (view.find("lbl_msg")) return view["lbl_msg"].text();
    return view["lbl_title"].text() + ": " + joinedText(view["pnl_message"]);
}

Texts ClientTest::dialogs() {
    return client().dialogs();
}

bool ClientTest::isOpen(const std::string& dialog) {
    return std::ranges::count(dialogs(), dialog) > 0;
}

std::string ClientTest::screen() {
    return client().screen();
}

// Returns the errors added since the last call. With 2 taken before and 5 in the list now, it
// remembers 5 and drops the first 2, which leaves 3.
Texts ClientTest::takeErrors() {
    Texts errors = client().errors();
    // The min() keeps the erase within bounds should the list be shorter than the remembered
    // count.
    const std::size_t taken = std::min(std::exchange(errorsTaken_, errors.size()), errors.size());
    errors.erase(errors.begin(), errors.begin() + static_cast<std::ptrdiff_t>(taken));
    return errors;
}

}  // namespace game
