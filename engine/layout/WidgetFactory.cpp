/*
 * Turns the description of one widget into a scene node. A table pairs kind names with maker
 * functions; makeWidget looks the kind up, runs its maker and then applies the looks that all
 * kinds share. The makers build on each other: withPicture reads the picture keys, panelOf adds
 * the fill, and scrollerOf adds the scrolling. Reading a key also marks it as asked for in the
 * spec, so the keys read here are those that a widget accepts at this stage.
 */
#include "engine/layout/WidgetFactory.h"

#include <algorithm>
#include <array>

#include "engine/scene/Director.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RichText.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextField.h"

namespace engine {
namespace {

constexpr double kDefaultFontSize = 25;

// Both directions share one set of words, so "top" and "left" give the same value. A missing key
// gives `otherwise`, and an unknown word throws.
Align alignOf(const WidgetSpec& spec, const std::string& key, Align otherwise) {
    const auto name = spec.text(key);
    if (!name) return otherwise;
    if (name == "left" || name == "top") return Align::Start;
    if (name == "right" || name == "bottom") return Align::End;
    if (name != "centre") spec.fail("unknown alignment \"" + *name + "\"");
    return Align::Centre;
}

/// Toward the one edge that the widget is held to, if there is one.
Align dockedAlign(const WidgetSpec& spec, const std::string& start, const std::string& end) {
    // Equal answers mean that both edges are given or neither is, and then no side wins. With
    // "left" given and "right" missing, the answers differ and the result is Start.
    const bool atStart = spec.number(start).has_value();
    if (atStart == spec.number(end).has_value()) return Align::Centre;
    return atStart ? Align::Start : Align::End;
}

double fontSize(const WidgetSpec& spec) {
    return spec.number("font").value_or(kDefaultFontSize);
}

// Returns the pointer that it was given, so that a maker can wrap the creation of its widget in
// this call and go on with the concrete type.
template <class T>
std::shared_ptr<T> withPicture(std::shared_ptr<T> image, const WidgetSpec& spec) {
    // Without the key, all four insets are 0.
    image->setSlice(spec.insets("slice"));
    // Sized first, it need not read its file.
    if (spec.number("width") && spec.number("height")) image->setSize({*spec.number("width"), *spec.number("height")});
    if (const auto path = spec.text("src")) image->setImage(*path);
    return image;
}

template <class T>
std::shared_ptr<T> panelOf(Director& director, const WidgetSpec& spec) {
    auto panel = withPicture(director.make<T>(), spec);
    // "fillOpacity" is read only together with "fill". Without a fill it stays unasked here, and
    // rejectUnaskedKeys reports it unless something else has read it.
    if (const auto fill = spec.color("fill")) panel->setFill(*fill, spec.number("fillOpacity").value_or(Node::kOpaque));
    panel->setCoversWindow(spec.flag("coversWindow").value_or(false));
    return panel;
}

template <class T>
std::shared_ptr<T> scrollerOf(Director& director, const WidgetSpec& spec) {
    auto view = panelOf<T>(director, spec);
    view->setHorizontal(spec.flag("horizontal").value_or(false)).setBounce(spec.flag("bounce").value_or(true));
    return view;
}

NodePtr makePanel(Director& director, const WidgetSpec& spec) {
    return panelOf<Panel>(director, spec);
}

NodePtr makeScroll(Director& director, const WidgetSpec& spec) {
    return scrollerOf<ScrollView>(director, spec);
}

NodePtr makeList(Director& director, const WidgetSpec& spec) {
    auto list = scrollerOf<ListView>(director, spec);
    // Of the padding, just the top inset is used: 6 gives 6, and [4, 8] gives 8.
    list->setGap(spec.number("gap").value_or(0)).setPadding(spec.insets("padding").top);
    // The cast drops a fraction, so 2.9 becomes 2 columns.
    list->setColumns(static_cast<int>(spec.number("columns").value_or(1)));
    return list;
}

NodePtr makeImage(Director& director, const WidgetSpec& spec) {
    auto image = withPicture(director.make<Image>(), spec);
    image->setAdditive(spec.flag("additive").value_or(false));
    return image;
}

NodePtr makeButton(Director& director, const WidgetSpec& spec) {
    auto button = withPicture(director.make<Button>(), spec);
    button->setTitle(spec.text("text").value_or(""));
    button->setTitleStyle({fontSize(spec), spec.color("textColor").value_or(kWhite), spec.flag("bold").value_or(false),
                           spec.number("outline").value_or(0)});
    return button;
}

/// A label that is held to one edge grows away from it when its text changes.
NodePtr aligned(std::shared_ptr<Label> label, const WidgetSpec& spec) {
    // An "align" in the spec wins over the side that follows from the edges. With just "right"
    // given and no "align", the text is aligned to the right.
    const Align across = alignOf(spec, "align", dockedAlign(spec, "left", "right"));
    label->setAlign(across, alignOf(spec, "valign", Align::Centre));
    // Start means the top, but heights count from the bottom, so the vertical share is turned
    // round. It follows the edge that holds the label and not "valign", which places the text
    // inside the label.
    label->setAnchor({shareBefore(across), 1 - shareBefore(dockedAlign(spec, "top", "bottom"))});
    return label;
}

NodePtr makeLabel(Director& director, const WidgetSpec& spec) {
    auto label = director.make<Label>(spec.text("text").value_or(""), fontSize(spec));
    label->setBold(spec.flag("bold").value_or(false)).setShadow(spec.flag("shadow").value_or(false));
    label->setOutline(spec.number("outline").value_or(0));
    return aligned(label, spec);
}

NodePtr makeBitmapLabel(Director& director, const WidgetSpec& spec) {
    return aligned(director.make<BitmapLabel>(spec.text("src").value_or(""), spec.text("text").value_or("")), spec);
}

// Takes nothing but the alignment from the spec; a "text" key is not read here.
NodePtr makeRichText(Director& director, const WidgetSpec& spec) {
    auto text = director.make<RichText>();
    text->setAlign(alignOf(spec, "align", Align::Start));
    return text;
}

NodePtr makeBar(Director& director, const WidgetSpec& spec) {
    auto bar = withPicture(director.make<LoadingBar>(), spec);
    bar->setTrack(spec.text("track").value_or("")).setPercent(spec.number("percent").value_or(0));
    return bar;
}

NodePtr makeCheckBox(Director& director, const WidgetSpec& spec) {
    auto box = director.make<CheckBox>(spec.text("src").value_or(""), spec.text("selectedSrc").value_or(""));
    box->setSelected(spec.flag("selected").value_or(false));
    return box;
}

NodePtr makeField(Director& director, const WidgetSpec& spec) {
    auto field = withPicture(director.make<TextField>(), spec);
    field->setFontSize(fontSize(spec)).setTextColor(spec.color("textColor").value_or(kWhite));
    field->setPlaceholder(spec.text("hint").value_or("")).setPlaceholderColor(spec.color("hintColor").value_or(kWhite));
    field->setPassword(spec.flag("password").value_or(false)).setMultiline(spec.flag("multiline").value_or(false));
    // The keyboard is left as the field has it unless "phone" is true.
    if (spec.flag("phone").value_or(false)) field->setKeyboard(TextField::Keyboard::Phone);
    if (const auto limit = spec.number("maxLength")) field->setMaxLength(static_cast<std::size_t>(*limit));
    return field;
}

// A plain function pointer is enough, since the makers keep no state, and it lets the table be a
// constant.
struct Kind {
    std::string_view name;
    NodePtr (*make)(Director&, const WidgetSpec&);
};

// The search takes the first entry with a matching name, so names must be unique. Rows, columns
// and grids are the same widget as a panel here; a new kind needs just a maker and an entry.
constexpr std::array kKinds{
    Kind{"panel", makePanel},    Kind{"row", makePanel},     Kind{"column", makePanel},
    Kind{"grid", makePanel},     Kind{"scroll", makeScroll}, Kind{"list", makeList},
    Kind{"image", makeImage},    Kind{"button", makeButton}, Kind{"label", makeLabel},
    Kind{"rich", makeRichText},  Kind{"bar", makeBar},       Kind{"bitmapLabel", makeBitmapLabel},
    Kind{"check", makeCheckBox}, Kind{"field", makeField},
};

// Sets just what the spec names, so that a missing key keeps the value from the widget or its
// maker.
void applyCommonLooks(Node& node, const WidgetSpec& spec) {
    node.setName(spec.name);
    // This runs after the maker, so an explicit anchor replaces the one that `aligned` chose for a
    // label.
    if (const auto anchor = spec.pair("anchor")) node.setAnchor(*anchor);
    if (const auto scale = spec.number("scale")) node.setScale(*scale);
    if (const auto degrees = spec.number("rotation")) node.setRotation(*degrees);
    if (const auto color = spec.color("color")) node.setColor(*color);
    if (const auto opacity = spec.number("opacity")) node.setOpacity(*opacity);
    if (const auto order = spec.number("z")) node.setZOrder(static_cast<int>(*order));
    if (const auto tag = spec.number("tag")) node.setTag(static_cast<int>(*tag));
    if (const auto visible = spec.flag("visible")) node.setVisible(*visible);
    if (const auto touchable = spec.flag("touch")) node.setTouchable(*touchable);
    if (const auto enabled = spec.flag("enabled")) node.setEnabled(*enabled);
    if (const auto clips = spec.flag("clip")) node.setClips(*clips);
}

}  // namespace

// Shares the table with makeWidget, so the two cannot disagree about which kinds exist.
bool isWidgetKind(std::string_view kind) {
    return std::ranges::find(kKinds, kind, &Kind::name) != kKinds.end();
}

// The kind must be one that isWidgetKind accepts, because the entry found is used directly. The
// common looks come last and so override what the maker has set.
NodePtr makeWidget(Director& director, const WidgetSpec& spec) {
    NodePtr node = std::ranges::find(kKinds, spec.kind, &Kind::name)->make(director, spec);
    applyCommonLooks(*node, spec);
    return node;
}

}  // namespace engine
