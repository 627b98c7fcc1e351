/*
 * Resolves the widget names of a layout to typed references. Construction walks the node tree once
 * and stores a handle per name; lookups use that table first and fall back to a live search.
 * Copies of a view share the table, and its handles let a lookup notice that the root or a widget
 * has been released.
 */
#include "UI/View.h"

#include <map>
#include <stdexcept>

#include "engine/layout/Layouts.h"
#include "engine/scene/Director.h"

namespace game {

struct View::Binding {
    Handle<> root;
    std::string layout;
    std::map<std::string, Handle<>, std::less<>> widgets;

    void bind(Node& node) {
        // try_emplace keeps the first node of a name, and a parent is bound before its children,
        // so of two nodes with the same name the one met first wins.
        if (!node.name().empty()) widgets.try_emplace(node.name(), node);
        for (const engine::NodePtr& child : node.children()) bind(*child);
    }
};

View::View(Node& root, std::string layout) : binding_(std::make_shared<Binding>(Binding{root, std::move(layout)})) {
    binding_->bind(root);
}

View::operator bool() const {
    return binding_ && binding_->root;
}

Node& View::nativeUI() const {
    if (!*this)
        throw std::logic_error(binding_ ? binding_->layout + " was used after its release" : "no layout is loaded");
    return *binding_->root;
}

Node* View::find(std::string_view name) const {
    if (!*this) return nullptr;
    const auto bound = binding_->widgets.find(name);
    // Names added after the binding, and names whose bound widget is gone, are searched for in the
    // tree as it is now.
    return bound != binding_->widgets.end() && bound->second ? bound->second.get() : nativeUI().find(name);
}

View View::part(std::string_view name) const {
    // The new view binds afresh from this widget down, so a name repeated in several rows resolves
    // inside this one.
    Node& widget = (*this)[name];
    return View(widget, binding_->layout);
}

template <class T>
T& View::require(std::string_view name, std::string_view kind) const {
    if (!*this) throw std::logic_error(fmt::format("{} was asked for without its layout being loaded", name));
    // Casting a null pointer gives null, so a missing widget and one of another kind end in the
    // same error.
    auto* widget = dynamic_cast<T*>(find(name));
    if (!widget) throw std::logic_error(fmt::format("layout {} has no {} named {}", binding_->layout, kind, name));
    return *widget;
}

Node& View::operator[](std::string_view name) const {
    return require<Node>(name, "widget");
}

Label& View::label(std::string_view name) const {
    return require<Label>(name, "label");
}

Image& View::image(std::string_view name) const {
    return require<Image>(name, "image");
}

Button& View::button(std::string_view name) const {
    return require<Button>(name, "button");
}

CheckBox& View::checkBox(std::string_view name) const {
    return require<CheckBox>(name, "check box");
}

LoadingBar& View::bar(std::string_view name) const {
    return require<LoadingBar>(name, "bar");
}

TextField& View::field(std::string_view name) const {
    return require<TextField>(name, "text field");
}

ScrollView& View::scroll(std::string_view name) const {
    return require<ScrollView>(name, "scroll view");
}

ListView& View::list(std::string_view name) const {
    return require<ListView>(name, "list");
}

View addLayout(Node& parent, const std::string& path) {
    return View(parent.addChild(parent.director().layouts().load(path)), path);
}

std::string numbered(std::string_view stem, Int number) {
    return fmt::format("{}{}", stem, number);
}

}  // namespace game
