/*
 * Appends rows until they reach below the view, on filling and on each scroll, while a spacer
 * stands in for the rest.
 */
#include "UI/Common/LazyRows.h"

namespace game {
namespace {

// Above the order of the rows, so the spacer stays behind them and children()[made_ - 1] is the
// last row.
constexpr int kSpacerOrder = 1;

/// From the top of the list's content to the row's lower edge.
double depthOf(const Node& row) {
    return -row.boxInParent().y;
}

}  // namespace

void LazyRows::fill(ListView& list, Int count, RowSource rowAt) {
    // Removed first, so that emptying and scrolling the list cannot ask for rows.
    list.setScrollHandler({});
    while (!list.children().empty()) list.children().back()->detach();
    list.scrollToTop();
    list_ = list;
    count_ = count;
    made_ = 0;
    rowAt_ = std::move(rowAt);
    if (count == 0) return;
    spacer_ = list.add<Node>().setZOrder(kSpacerOrder);
    addRowsInReach();
    list.setScrollHandler([this] { addRowsInReach(); });
}

void LazyRows::addRowsInReach() {
    const double reach = list_->scrolled() + list_->size().height;
    while (made_ < count_ && (made_ == 0 || depthOf(*list_->children()[made_ - 1]) < reach)) {
        const double depth = depthOf(list_->addChild(rowAt_(made_++)));
        if (made_ == count_) return spacer_->detach();
        const double averageHeight = depth / static_cast<double>(made_);
        // Four rows ending at 200 average 50, so with ten in all the spacer is 300 high.
        spacer_->setSize({0, averageHeight * static_cast<double>(count_ - made_)});
    }
}

}  // namespace game
