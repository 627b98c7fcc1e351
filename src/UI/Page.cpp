/*
 * Gives a module its widgets on demand and takes them away again, with `root_` as the one sign of
 * whether they exist.
 */
#include "UI/Page.h"

#include "engine/layout/Layouts.h"
#include "engine/scene/Director.h"

namespace game {

Node& Page::ensureCreated() {
    if (created()) return *root_;
    try {
        create();
    } catch (...) {
        // `create` can throw after `load` has set `root_`; left in place, the half-wired tree
        // would pass for a finished one at the next call.
        release();
        throw;
    }
    return ui.nativeUI();
}

void Page::release() {
    if (!created()) return;
    root_->remove();
    director().retire(std::exchange(root_, nullptr));
    ui = {};
    released();
}

void Page::load(const std::string& layout) {
    root_ = director().layouts().load(layout);
    ui = View(*root_, layout);
}

void Page::onTap(std::string_view widget, Callback handler, std::string_view sound) const {
    onTap(ui[widget], std::move(handler), sound);
}

void Dialog::close() {
    if (created()) ui.nativeUI().detach();
}

void Dialog::closeOnTap(std::initializer_list<std::string_view> widgets) {
    for (const std::string_view widget : widgets) onTap(widget, [this] { close(); });
}

}  // namespace game
