/*
 * Builds the node tree from widget specs and works out sizes and positions on the way. A `Builder`
 * gets the room its parent offers, settles its own size, builds each child with a nested `Builder`
 * and places the finished child in a cell. Rows, columns and grids may take their size from their
 * children, so they build these first; other widgets are sized beforehand. A parent's size must be
 * settled before `adopt`, because lengths run down from the top while node positions run up from
 * the bottom.
 */
#include "engine/layout/Placement.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/layout/WidgetFactory.h"
#include "engine/widgets/ScrollView.h"

namespace engine {
namespace {

// The height of a line of text as a multiple of its font size.
constexpr double kLineHeight = 1.25;

// Both directions are handled alike: lengths run from the left and from the top.
constexpr std::size_t kAcross = 0;
constexpr std::size_t kDown = 1;
using Lengths = std::array<double, 2>;
using KnownLengths = std::array<std::optional<double>, 2>;

// The names of the layout keys for one direction, so that the same code serves both.
struct Keys {
    const char* length;
    const char* before;
    const char* after;
    const char* position;
};
constexpr std::array kKeys{Keys{"width", "left", "right", "x"}, Keys{"height", "top", "bottom", "y"}};

/// A widget with the layout's wishes about where it stands.
struct Item {
    // Null until the widget is built; `buildLine` uses that to mark growing children.
    NodePtr node;
    KnownLengths before;
    KnownLengths after;
    KnownLengths position;

    explicit Item(const WidgetSpec& spec) {
        for (const std::size_t axis : {kAcross, kDown}) {
            before[axis] = spec.number(kKeys[axis].before);
            after[axis] = spec.number(kKeys[axis].after);
            position[axis] = spec.number(kKeys[axis].position);
        }
    }

    // Measured as the parent sees the node, which need not be its own size.
    double length(std::size_t axis) const {
        return axis == kAcross ? node->boxInParent().width : node->boxInParent().height;
    }
    double margins(std::size_t axis) const { return before[axis].value_or(0) + after[axis].value_or(0); }
    double extent(std::size_t axis) const { return length(axis) + margins(axis); }

    /// Held to an edge of the cell, or centred in it, unless the layout gives its position.
    void place(Lengths cellStart, Lengths cell, double parentHeight) const {
        Lengths start{};
        for (const std::size_t axis : {kAcross, kDown}) {
            const double spare = cell[axis] - length(axis);
            // The near margin wins, then the far one. In a cell of 100, a length of 60 leaves 40
            // spare: with "right" 10 it starts at 30, with no margin at 20.
            start[axis] = cellStart[axis] + before[axis].value_or(after[axis] ? spare - *after[axis] : spare / 2);
        }
        const Rect box = node->boxInParent();
        // Moves the node by the distance between its box and the wanted place, so its anchor does
        // not matter. A start 20 down in a parent 960 high puts the top at 940.
        const Vec2 placed = node->position() + Vec2{start[kAcross] - box.x, parentHeight - start[kDown] - box.top()};
        // A given "x" or "y" is the node's position itself, counted upwards for "y", and overrules
        // margins and cell on that axis.
        node->setPosition({position[kAcross].value_or(placed.x), position[kDown].value_or(placed.y)});
    }
};

bool linesChildrenUp(const WidgetSpec& spec) {
    return spec.kind == "row" || spec.kind == "column" || spec.kind == "grid";
}

bool fillsItsRoom(const WidgetSpec& spec) {
    return spec.kind == "panel" || spec.kind == "scroll" || spec.kind == "list";
}

/// Builds one widget and everything in it.
class Builder {
public:
    /// In a row or a column, margins along the line only add room; `grown` is the length there of a growing child.
    Builder(Director& director, const WidgetSpec& spec, Lengths room, std::optional<std::size_t> lineAxis = {},
            std::optional<double> grown = {})
        : director_(director), spec_(spec), item_(spec), padding_(spec.insets("padding")) {
        for (const WidgetSpec& child : spec.children) {
            (child.flag("float").value_or(false) ? floating_ : flowing_).push_back(&child);
        }
        for (const std::size_t axis : {kAcross, kDown}) {
            const bool inLine = axis == lineAxis;
            room_[axis] = std::max(0.0, (inLine && grown ? *grown : room[axis]) - item_.margins(axis));
            // Margins on both sides stretch a widget, except along a line: in a room of 640,
            // "left" 20 and "right" 20 give 600.
            const bool stretched = inLine ? grown.has_value() : item_.before[axis] && item_.after[axis];
            size_[axis] = spec.number(kKeys[axis].length);
            // A length of its own still beats stretching and filling. Otherwise the size stays
            // open until the widget or its content decides it.
            if (stretched || (!size_[axis] && fillsItsRoom(spec))) size_[axis] = size_[axis].value_or(room_[axis]);
        }
    }

    Item build() {
        item_.node = makeWidget(director_, spec_);
        // Children measure themselves against this size, so it has to be settled before they are
        // built.
        if (!linesChildrenUp(spec_)) applySize();
        if (spec_.kind == "grid") {
            arrangeGrid();
        } else if (linesChildrenUp(spec_)) {
            arrangeLine(spec_.kind == "row" ? kAcross : kDown);
        } else {
            arrangeFreely();
        }
        // Waits for the arrangement above, since a row, column or grid has its final size only
        // then.
        arrangeFloating();
        // Must come last: the keys are asked for all through the build, some of them, like "float"
        // and "grow", by the parent.
        spec_.rejectUnaskedKeys();
        return item_;
    }

private:
    Node& node() const { return *item_.node; }
    Lengths paddingStart() const { return {padding_.left, padding_.top}; }
    Lengths padding() const { return {padding_.left + padding_.right, padding_.top + padding_.bottom}; }

    /// The room for the children; a length that is still open is taken to be all that the parent offers.
    Lengths inner() const {
        return {size_[kAcross].value_or(room_[kAcross]) - padding()[kAcross],
                size_[kDown].value_or(room_[kDown]) - padding()[kDown]};
    }

    void applySize() {
        // A label with a known width and an open height gets room for its lines: 2 lines of font
        // 25 give 62.5, rounded up to 63.
        if (spec_.kind == "label" && size_[kAcross] && !size_[kDown]) {
            size_[kDown] =
                std::ceil(spec_.number("lines").value_or(1) * spec_.number("font").value_or(0) * kLineHeight);
        }
        const Size own = node().size();
        // With neither length given, the widget keeps the size it was made with; with one, it
        // keeps the other.
        if (size_[kAcross] || size_[kDown]) {
            node().setSize({size_[kAcross].value_or(own.width), size_[kDown].value_or(own.height)});
        }
        // Both lengths are known from here on, so `inner` no longer falls back on the offered
        // room.
        size_ = {node().size().width, node().size().height};
    }

    void sizeToContent(Lengths content) {
        // Only open lengths follow the content.
        for (const std::size_t axis : {kAcross, kDown})
            size_[axis] = size_[axis].value_or(content[axis] + padding()[axis]);
        applySize();
    }

    void adopt(const Item& child, Lengths cellStart, Lengths cell) const {
        child.place(cellStart, cell, node().size().height);
        node().addChild(child.node);
    }

    /// A scroll view's area grows to hold its child.
    void arrangeFreely() {
        for (const WidgetSpec* spec : flowing_) {
            const Item child = Builder(director_, *spec, inner()).build();
            Lengths start = paddingStart();
            Lengths cell = inner();
            if (spec_.kind == "scroll") {
                auto& view = static_cast<ScrollView&>(node());
                const std::size_t axis = view.horizontal() ? kAcross : kDown;
                // Has to precede `range`, which depends on the length of the content.
                view.setContentLength(child.extent(axis) + padding()[axis]);
                cell[axis] += view.range();
                // The cell grows upwards and its lower edge stays: with 400 inside and a range of
                // 600, it runs from -600 to 400.
                if (axis == kDown) start[kDown] -= view.range();
            }
            adopt(child, start, cell);
        }
    }

    /// Floating children take no room and ignore the padding.
    void arrangeFloating() {
        const Lengths whole{node().size().width, node().size().height};
        for (const WidgetSpec* spec : floating_) adopt(Builder(director_, *spec, whole).build(), {0, 0}, whole);
    }

    /// The children of a row or column; those marked "grow" share what the others leave.
    std::vector<Item> buildLine(std::size_t along, double gap) const {
        std::vector<Item> children;
        // One gap too many, because the loop takes one off for each child. With 600 inside, a gap
        // of 10, two children of 100 and one that grows: 610 - 110 - 110 - 10 = 380.
        double left = inner()[along] + gap;
        double growing = 0;
        for (const WidgetSpec* spec : flowing_) {
            const bool grows = spec->flag("grow").value_or(false);
            // A growing child gets an item without a node, which keeps its place in the order
            // until the others are measured.
            children.push_back(grows ? Item(*spec) : Builder(director_, *spec, inner(), along).build());
            left -= gap + (grows ? 0 : children.back().extent(along));
            growing += grows ? 1 : 0;
        }
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (!children[i].node)
                children[i] = Builder(director_, *flowing_[i], inner(), along, left / growing).build();
        }
        return children;
    }

    void arrangeLine(std::size_t along) {
        const std::size_t beside = 1 - along;
        double gap = spec_.number("gap").value_or(0);
        const std::vector<Item> children = buildLine(along, gap);
        Lengths content{};
        for (const Item& child : children) {
            content[along] += child.extent(along) + (&child == &children.front() ? 0 : gap);
            content[beside] = std::max(content[beside], child.extent(beside));
        }
        const bool spread = spec_.flag("spread").value_or(false);
        // Without this, an open line would shrink to its content and leave nothing to share out.
        if (spread) size_[along] = size_[along].value_or(room_[along]);
        sizeToContent(content);

        // Spare room is shared out when spread; otherwise a row is centred and a column starts at the top.
        const double spare = inner()[along] - content[along];
        Lengths start = paddingStart();
        // One share more than children: 90 spare and two children put 30 before, between and after
        // them, on top of the gap.
        const double share = spread ? spare / static_cast<double>(children.size() + 1) : 0;
        start[along] += spread ? share : along == kAcross ? spare / 2 : 0;
        for (const Item& child : children) {
            Lengths cell = inner();
            // The cell is just the child with its margins along the line, but the full inner size
            // across it.
            cell[along] = child.extent(along);
            adopt(child, start, cell);
            start[along] += cell[along] + gap + share;
        }
    }

    /// Equal cells, as large as the largest child unless the grid has a size of its own.
    void arrangeGrid() {
        const auto columns = static_cast<std::size_t>(std::max(1.0, spec_.number("columns").value_or(1)));
        // A last line may be partly filled: 5 children in 2 columns make 3 lines.
        const Lengths count{static_cast<double>(columns), std::ceil(static_cast<double>(flowing_.size()) / columns)};
        const double gap = spec_.number("gap").value_or(0);
        const auto cellSize = [&] {
            // A line of n cells has n - 1 gaps: 320 inside, a gap of 20 and 2 columns give 340 / 2
            // - 20 = 150.
            return Lengths{(inner()[kAcross] + gap) / count[kAcross] - gap,
                           (inner()[kDown] + gap) / count[kDown] - gap};
        };
        std::vector<Item> children;
        Lengths content{};
        for (const WidgetSpec* spec : flowing_) {
            // While the grid's own size is open, this cell is cut from the offered room.
            children.push_back(Builder(director_, *spec, cellSize()).build());
            for (const std::size_t axis : {kAcross, kDown}) {
                // The reverse of `cellSize`: a largest child of 150 needs (150 + 20) * 2 - 20 =
                // 320.
                content[axis] = std::max(content[axis], (children.back().extent(axis) + gap) * count[axis] - gap);
            }
        }
        sizeToContent(content);

        // Computed again, as an open size has just been replaced by that of the content.
        const Lengths cell = cellSize();
        for (std::size_t i = 0; i < children.size(); ++i) {
            const std::size_t line = i / columns;
            adopt(children[i],
                  {padding_.left + static_cast<double>(i % columns) * (cell[kAcross] + gap),
                   padding_.top + static_cast<double>(line) * (cell[kDown] + gap)},
                  cell);
        }
    }

    Director& director_;
    // The lists below point into its children, so the spec must outlive the builder.
    const WidgetSpec& spec_;
    std::vector<const WidgetSpec*> flowing_;
    std::vector<const WidgetSpec*> floating_;
    Item item_;
    Insets padding_;
    Lengths room_{};
    // An axis without a value is still open.
    KnownLengths size_;
};

}  // namespace

NodePtr buildTree(Director& director, const WidgetSpec& root, Size room) {
    Item item = Builder(director, root, {room.width, room.height}).build();
    // The root has no siblings to be centred among: unless its margins say otherwise, it stands at
    // the left and at the bottom of the room.
    if (!item.after[kAcross]) item.before[kAcross] = item.before[kAcross].value_or(0);
    if (!item.before[kDown]) item.after[kDown] = item.after[kDown].value_or(0);
    item.place({0, 0}, {room.width, room.height}, room.height);
    return item.node;
}

}  // namespace engine
