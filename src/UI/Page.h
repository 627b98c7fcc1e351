#pragma once

#include "UI/UiModule.h"

namespace game {

/// A module with a layout. Its fields last for the run; its widgets last from `create` until they are released,
/// which for dialogs and screens is at logout.
class Page : public UiModule {
public:
    using UiModule::UiModule;

    bool created() const { return root_ != nullptr; }
    /// Whether its root has a parent: a dialog is open, a screen has been made in this login.
    bool attached() const { return created() && root_->parent(); }
    /// Runs `create` unless the widgets exist; when that throws, none are left.
    Node& ensureCreated();
    /// Takes the widgets out of the scene and lets them go.
    void release();

    using UiModule::onTap;
    /// For a widget of its own layout.
    void onTap(std::string_view widget, Callback handler, std::string_view sound = sound::kClick) const;

    View ui;

protected:
    /// Calls `load` and wires the handlers.
    virtual void create() = 0;
    /// After the widgets have gone; the place to stop timers and to forget what belongs to one character.
    virtual void released() {}
    void load(const std::string& layout);

private:
    engine::NodePtr root_;
};

/// A dialog also has a public `onShow`, with whatever arguments it needs, and a line in its feature's catalog.
class Dialog : public Page {
public:
    using Page::Page;

    /// Takes it off the screen; its widgets stay and their actions pause.
    void close();

protected:
    void closeOnTap(std::initializer_list<std::string_view> widgets);
};

/// A main screen also has a public `onShow` and a line in its feature's catalog.
class Screen : public Page {
public:
    using Page::Page;

    /// Whether it is the screen in front.
    bool isCurrent() const { return attached() && ui.nativeUI().visible(); }
};

}  // namespace game
