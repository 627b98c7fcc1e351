/*
 * Keeps a window of cells alive in a scroll view. Each scroll runs showRowsInView, which works out
 * the range of indices in reach, drops the cells outside it through keepOnly and asks the source
 * for those missing from shown_.
 */
#include "UI/Common/CellGrid.h"

#include <algorithm>

namespace game {
namespace {

constexpr double kPadding = 8;
constexpr Int kSpareRows = 1;

}  // namespace

void CellGrid::fill(ScrollView& view, Shape shape, Int count, CellSource cellAt) {
    // An empty range, so every old cell is detached.
    keepOnly(0, 0);
    view_ = view;
    shape_ = shape;
    count_ = count;
    cellAt_ = std::move(cellAt);
    // Rounds up: 10 cells in 4 columns give 13 / 4 = 3 rows. The column count must not be 0.
    const Int rows = (count + shape.columns - 1) / shape.columns;
    view.setScrollHandler([this] { showRowsInView(); });
    view.setContentLength(static_cast<double>(rows) * shape.rowHeight + 2 * kPadding);
    showRowsInView();
}

void CellGrid::showRowsInView() {
    // Scrolled 250 with rows of 100 and a view 300 high, this gives 1 and endRow 7; in 4 columns
    // those are cells 4 to 27. The padding is left out here, and the spare rows make up for it.
    const Int firstRow = floorOf(view_->scrolled() / shape_.rowHeight) - kSpareRows;
    const Int endRow = ceilingOf((view_->scrolled() + view_->size().height) / shape_.rowHeight) + kSpareRows;
    const Int first = std::max(Int{0}, firstRow * shape_.columns);
    const Int end = std::min(count_, endRow * shape_.columns);
    keepOnly(first, end);
    for (Int index = first; index < end; ++index) {
        if (shown_.contains(index)) continue;
        Node& cell = view_->addChild(cellAt_(index));
        place(cell, index);
        shown_.emplace(index, cell);
    }
}

void CellGrid::keepOnly(Int first, Int end) {
    std::erase_if(shown_, [=](const auto& entry) {
        const auto& [index, cell] = entry;
        if (index >= first && index < end) return false;
        if (cell) cell->detach();
        return true;
    });
}

void CellGrid::place(Node& cell, Int index) const {
    const auto column = static_cast<double>(index % shape_.columns);
    const Int row = index / shape_.columns;
    const double columnWidth = view_->size().width / static_cast<double>(shape_.columns);
    // Heights count up from the bottom, so rows are measured down from the content's top. With a
    // content length of 316 and rows of 100, row 1 has its top at 208.
    const double top = view_->contentLength() - kPadding - static_cast<double>(row) * shape_.rowHeight;
    cell.setAnchor({0.5, 1}).setPosition({(column + 0.5) * columnWidth, top});
}

}  // namespace game
