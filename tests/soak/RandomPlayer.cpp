/*
 * Drives a client through the game by random moves and can bring it back to the main screen. A
 * step relaunches an ended client, makes one move, perhaps waits or draws, then records the place
 * it reached. Controls are grouped under a string of name, picture and place; the set of tried
 * controls and the map of ways both use that string. The choices come from one seeded generator,
 * so adding or reordering a draw changes the later moves of a seed.
 */
#include "tests/soak/RandomPlayer.h"

#include <array>

#include "Net/Config.h"
#include "UI/GameArea.h"
#include "engine/scene/Input.h"
#include "tests/walk/LayoutFaults.h"
#include "tools/drive/HeadlessClient.h"
#include "tools/drive/WidgetPath.h"

namespace game {
namespace {

constexpr std::size_t kTrailLength = 14;
constexpr int kDeepestWay = 6;
constexpr int kMostStepsToReturn = 300;
constexpr std::array kThingsToType{
    "",         "1",      "10001",     "-5",   "99999999999999999999",
    "Jörg",     "%s%n{}", "a,b|c\"\\", "../x", "Hallo zusammen, wer kommt mit in den Turm?",
    "\xff\xc3", "漢字★"};

// Text fields count even without a tap handler, because work() types into them.
bool isControl(const Node& node) {
    return node.touchable() && node.enabled() && (node.hasTapHandler() || node.kind() == "text-field");
}

// Also works on the keys of controlsInFront(), since those begin with the control's name.
bool leadsOut(const std::string& name) {
    return name.starts_with("btn_close") || name.starts_with("btn_cancel");
}

}  // namespace

void RandomPlayer::step() {
    relaunchIfEnded();
    const engine::Size window = app().director().windowSize();
    const auto anywhere = [&] { return Vec2{random_.unit() * window.width, random_.unit() * window.height}; };
    // The shares are drawn in turn, each only if the branches before it were not taken. With a
    // screen up, about 96 of 100 steps therefore work a control: 0.997 * 0.997 * 0.97.
    if (screen().empty() && chance(0.5)) {
        logInAgain();
    } else if (chance(0.003)) {
        note("back");
        back();
    } else if (chance(0.003)) {
        note("foreground");
        foreground();
    } else if (chance(0.03)) {
        note("drag or tap anywhere");
        chance(0.5) ? client().drag(anywhere(), anywhere()) : client().tapAt(anywhere());
    } else {
        workAControl(false);
    }
    // Often the next tap comes before any reply.
    if (chance(0.85)) client().wait(chance(0.03) ? 3 : 0.05);
    if (chance(0.03)) app().director().draw();

    // The first way found to a place is kept. "mainUI" itself gets none, so rememberTheWayHere()
    // stops there.
    if (place() != lastMove_.from && place() != "mainUI") wayTo_.try_emplace(place(), lastMove_);
    pagesSeen.insert(screen());
    for (const std::string& dialog : dialogs()) pagesSeen.insert(dialog);
}

void RandomPlayer::relaunchIfEnded() {
    if (!client().ended()) return;
    // launch() shuts the old client down first, and shutDown() fails the test on errors not yet
    // taken.
    if (errorsAllowed) takeErrors();
    launch();
    get<Config>().isTest = !errorsAllowed;
}

// Joins screen, dialogs and alert, as in "mainUI InfoDialog alert". The same screen under another
// dialog is thus another place, whose controls count as untried again.
std::string RandomPlayer::place() {
    std::string where = screen();
    for (const std::string& dialog : dialogs()) where += " " + dialog;
    return client().scene().childByTag(layer::kAlert) ? where + " alert" : where;
}

/// Controls of one name and picture are one kind, so that the cells of a long list do not crowd the buttons out.
RandomPlayer::Controls RandomPlayer::controlsInFront() {
    Controls controls;
    const std::string here = place();
    for (Node* node : nodesInFront(client().scene())) {
        if (isControl(*node)) controls[node->name() + " " + node->imagePath() + " at " + here].push_back(node);
    }
    return controls;
}

/// Curiosity: the way to a place with untried controls counts as untried itself.
void RandomPlayer::rememberTheWayHere() {
    std::string here = place();
    // Recorded ways can form a circle, A reached from B and B from A; the depth limit ends the
    // walk then.
    for (int depth = 0; depth < kDeepestWay && wayTo_.contains(here); ++depth) {
        tried_.erase(wayTo_[here].control);
        here = wayTo_[here].from;
    }
}

// When leaving, prefers close and cancel buttons, otherwise untried controls that do not lead out.
// With nothing preferred, and in one case of five anyway, it picks among all controls, so a place
// that is fully tried or has no close button does not stall the player.
void RandomPlayer::workAControl(bool leaving) {
    Controls controls = controlsInFront();
    Controls preferred = controls;
    std::erase_if(preferred, [&](const auto& kind) {
        return leadsOut(kind.first) != leaving || (!leaving && tried_.contains(kind.first));
    });
    // A single untried control will probably be used up by this very call, so only two or more
    // make the place worth another visit.
    if (!leaving && preferred.size() > 1) rememberTheWayHere();
    if (!preferred.empty() && chance(0.8)) controls = preferred;
    // pick() needs at least one choice; an empty map would ask for an index between 0 and -1.
    if (controls.empty()) return;

    const auto& [kind, instances] = pick(controls);
    // Stored before the tap, since place() may answer differently after it.
    lastMove_ = {place(), kind};
    tried_.insert(kind);
    work(*pick(instances));
}

void RandomPlayer::work(Node& control) {
    note(describe(control));
    // Scroll views can be nested, so every ancestor is asked. This comes before windowBox() is
    // read, because scrolling moves the control.
    for (Node* above = control.parent(); above; above = above->parent()) {
        if (auto* view = dynamic_cast<ScrollView*>(above)) view->reveal(control);
    }
    client().tapAt(control.windowBox().centre());
    if (control.kind() != "text-field") return;
    engine::Input& input = app().director().input();
    // The size is in bytes and read once before the first key, so a text like "Jörg" gets more
    // backspaces than it has letters. In three cases of ten the new text is added to the old.
    for (std::size_t left = chance(0.7) ? control.text().size() : 0; left > 0; --left)
        input.key(engine::Key::Backspace);
    input.type(pick(kThingsToType));
    if (chance(0.3)) input.key(engine::Key::Enter);
}

/// One move on the road from wherever it stands outside a game.
void RandomPlayer::logInAgain() {
    note("log in");
    // shown() has to come first: widget() throws when the path does not exist.
    const auto reachable = [this](const char* path) { return shown(path) && !obstacleToTap(widget(path)); };
    if (reachable("btn_login")) {
        type("pnl_username", pick(std::array{"veteran", "veteran", "veteran", "zwilling"}));
        type("pnl_password", "geheim");
        tap("btn_login");
    } else if (reachable("btn_start") && chance(0.2)) {
        // A spoilt reply can lead here with a character that exists; then the way out is to quit.
        back();
        if (reachable("btn_yes")) tap("btn_yes");
    } else if (reachable("btn_start")) {
        tap("btn_rand");
        // Asked again, since the tap on btn_rand may have brought something in front.
        if (reachable("btn_start")) tap("btn_start");
    } else if (reachable("login_button")) {
        tap("login_button");
    } else {
        workAControl(true);
    }
    wait(0.5);
}

bool RandomPlayer::anythingInTheWay() {
    return client().scene().childByTag(layer::kAlert) || client().scene().childByTag(layer::kDialog) ||
           !shown("btn_main") || obstacleToTap(widget("btn_main"));
}

// Relaunches, logs in or closes things until a screen is up with btn_main free to tap, and gives
// up after kMostStepsToReturn rounds.
bool RandomPlayer::returnToGame() {
    for (int steps = 0; steps < kMostStepsToReturn; ++steps) {
        relaunchIfEnded();
        if (!screen().empty() && !anythingInTheWay()) return true;
        screen().empty() ? logInAgain() : workAControl(true);
        wait(0.3);
    }
    return false;
}

// Callers note a move before making it, so the place in brackets is where the move began.
void RandomPlayer::note(std::string move) {
    trail_.push_back("[" + place() + "] " + std::move(move));
    if (trail_.size() > kTrailLength) trail_.pop_front();
}

std::string RandomPlayer::trail() const {
    std::string text = "last moves:\n";
    for (const std::string& move : trail_) text += "  " + move + "\n";
    return text;
}

}  // namespace game
