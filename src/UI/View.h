#pragma once

#include <fmt/core.h>

#include <memory>
#include <string>
#include <string_view>

#include "base/Numbers.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RichText.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextField.h"

namespace game {

namespace action = engine::action;
namespace ease = engine::ease;
using engine::Button;
using engine::CheckBox;
using engine::Color;
using engine::Handle;
using engine::Image;
using engine::Label;
using engine::ListView;
using engine::LoadingBar;
using engine::Node;
using engine::RichText;
using engine::ScrollView;
using engine::TextField;
using engine::TextRun;
using engine::TextRuns;
using engine::Vec2;

/// The named widgets of a layout, or of a part of one. It does not keep them alive and is cheap to copy, so a
/// callback may capture it.
///
/// Names are bound when the view is made, depth first, so rows that come later never hide a dialog's own widgets.
/// Asking for a widget that is missing, released or of another kind throws, naming layout and widget.
class View {
public:
    View() = default;
    explicit View(Node& root, std::string layout = {});

    /// False when there is no root, or no longer.
    explicit operator bool() const;
    /// The root widget.
    Node& nativeUI() const;
    /// Null when there is no such widget.
    Node* find(std::string_view name) const;
    /// A view of one widget and what lies below it.
    View part(std::string_view name) const;

    Node& operator[](std::string_view name) const;
    Label& label(std::string_view name) const;
    /// Panels, buttons and bars are images too.
    Image& image(std::string_view name) const;
    Button& button(std::string_view name) const;
    CheckBox& checkBox(std::string_view name) const;
    LoadingBar& bar(std::string_view name) const;
    TextField& field(std::string_view name) const;
    ScrollView& scroll(std::string_view name) const;
    ListView& list(std::string_view name) const;

private:
    struct Binding;

    template <class T>
    T& require(std::string_view name, std::string_view kind) const;

    std::shared_ptr<Binding> binding_;
};

/// Adds a fresh copy of a layout to the parent.
View addLayout(Node& parent, const std::string& path);

/// A name with a number behind it: `numbered("btn_", 2)` is "btn_2".
std::string numbered(std::string_view stem, Int number);

/// One run of rich text.
inline TextRun RTE(std::string text, double size = 25, Color color = engine::kBlack) {
    return {std::move(text), size, color};
}

/// What an alert says: runs, or a plain text, which is white.
struct Message {
    TextRuns runs;

    Message(TextRuns list) : runs(std::move(list)) {}
    Message(std::initializer_list<TextRun> list) : runs(list) {}
    Message(TextRun run) : runs{std::move(run)} {}
    Message(std::string text) : Message(RTE(std::move(text), 25, engine::kWhite)) {}
    Message(const char* text) : Message(std::string(text)) {}
};

}  // namespace game
