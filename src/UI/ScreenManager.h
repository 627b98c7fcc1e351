#pragma once

#include <map>

#include "UI/Page.h"

namespace game {

struct CatalogEntry;

/// Keeps the main screens of one login by key and shows one of them. Switch with `UiModule::switchTo`.
class ScreenManager : public UiModule {
public:
    using UiModule::UiModule;

    /// Starts a login: the screens will hang under `mainBackUI`, and `onSwitch` runs before each one's `onShow`.
    void begin(Node& mainBackUI, Callback onSwitch);
    /// Makes the screen's widgets, hidden, unless it has them.
    Page& initUI(std::string_view key);
    /// Brings the screen to the front without calling its `onShow`.
    Page& raise(const CatalogEntry& entry);
    /// Ends a login.
    void releaseAll();

    /// Stays at the last key after a logout.
    const std::string& getCurUIName() const { return curUIName_; }
    bool hasCurrent() const { return curUI_ != nullptr; }

private:
    Handle<> mainBackUI_;
    Callback onSwitch_;
    std::map<std::string, Page*, std::less<>> mainUIs_;
    Page* curUI_ = nullptr;
    std::string curUIName_;
};

}  // namespace game
