/*
 * Makes main screens when they are first needed, hangs them hidden under one parent node and swaps
 * which is visible; `begin` has to come before any of this.
 */
#include "UI/ScreenManager.h"

#include <stdexcept>

#include "UI/Catalog.h"

namespace game {
namespace {

constexpr int kFrontOrder = 10;

}  // namespace

void ScreenManager::begin(Node& mainBackUI, Callback onSwitch) {
    mainBackUI_ = mainBackUI;
    onSwitch_ = std::move(onSwitch);
}

Page& ScreenManager::initUI(std::string_view key) {
    if (!mainBackUI_) throw std::logic_error(fmt::format("the screen {} needs a running game", key));
    Page& screen = get<Catalog>().screen(key).page(context());
    mainUIs_.emplace(key, &screen);
    if (!screen.attached()) mainBackUI_->addChild(screen.ensureCreated().setVisible(false).shared_from_this());
    return screen;
}

Page& ScreenManager::raise(const CatalogEntry& entry) {
    Page& screen = initUI(entry.name);
    // Hiding comes first, so raising the screen already in front leaves it visible.
    if (curUI_) curUI_->ui.nativeUI().setZOrder(0).setVisible(false);
    screen.ui.nativeUI().setZOrder(kFrontOrder).setVisible(true);
    curUI_ = &screen;
    curUIName_ = entry.name;
    onSwitch_();
    return screen;
}

void ScreenManager::releaseAll() {
    curUI_ = nullptr;
    mainBackUI_ = {};
    // The map and `curUI_` are emptied first, so a `released` hook finds no current screen here.
    for (const auto& [key, screen] : std::exchange(mainUIs_, {})) screen->release();
}

}  // namespace game
