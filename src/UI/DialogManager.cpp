/*
 * Attaches dialogs to the scene or to a parent dialog and remembers them by name. Closing takes a
 * dialog off the screen but leaves its entry here, so attached() tells the visible ones apart;
 * doCleanup releases them all.
 */
#include "UI/DialogManager.h"

#include "UI/Catalog.h"
#include "UI/GameArea.h"
#include "base/Log.h"
#include "engine/scene/Director.h"

namespace game {
namespace {

constexpr double kAutoCloseStay = 2;
constexpr double kAutoCloseFade = 0.5;
constexpr double kAutoCloseBelowMiddle = 100;

}  // namespace

Page& DialogManager::attach(const CatalogEntry& entry, const Page* parent) {
    Page& dialog = entry.page(context());
    dialogs_[entry.name] = &dialog;
    Node& root = dialog.ensureCreated();
    if (dialog.attached()) cclog("WARN: dialog {} showed twice!", entry.name);
    if (!parent) {
        get<GameArea>().show(root, layer::kDialog);
        return dialog;
    }
    // Two dialogs may each open the other inside themselves; the one that was inside comes out.
    Node& host = parent->ui.nativeUI();
    // A node cannot hang below its own descendant. If A contains B and B now opens A, B first
    // moves to the scene and then takes A in.
    if (host.within(root)) get<GameArea>().show(host, layer::kDialog);
    addOnLayer(host, root.setPosition({0, 0}), layer::kDialog);
    return dialog;
}

void DialogManager::closeSoon(Dialog& dialog) const {
    Node& root = dialog.ui.nativeUI();
    root.setPosition({get<GameArea>().globalOrigin().x, director().windowSize().height / 2 - kAutoCloseBelowMiddle});
    const auto takeOff = [root = Handle<>(root)] {
        root->remove();
        // The widgets are kept for the next showing, which would otherwise start out faded.
        root->setOpacity(Node::kOpaque);
    };
    root.run(action::sequence({action::delay(kAutoCloseStay), action::fadeOut(kAutoCloseFade), action::call(takeOff)}));
}

void DialogManager::doCleanup() {
    // The map is emptied before the first release, so no entry outlives the widgets it stands for.
    for (const auto& [name, dialog] : std::exchange(dialogs_, {})) dialog->release();
}

std::vector<std::string> DialogManager::getVisibleDialogs() const {
    std::vector<std::string> names;
    for (const auto& [name, dialog] : dialogs_) {
        if (dialog->attached()) names.push_back(name);
    }
    return names;
}

}  // namespace game
