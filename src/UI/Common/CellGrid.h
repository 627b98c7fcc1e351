#pragma once

#include <functional>
#include <map>

#include "UI/View.h"

namespace game {

/// Cells of one size in a scroll view. Only the rows in and next to the view are in the scene, so a long grid costs
/// no more than a short one. It must outlive the view that it fills.
class CellGrid {
public:
    /// Asked for a cell each time it comes into view.
    using CellSource = std::function<engine::NodePtr(Int index)>;
    struct Shape {
        Int columns = 1;
        double rowHeight = 1;
    };

    /// Replaces the cells; the view stays scrolled as far as it can.
    void fill(ScrollView& view, Shape shape, Int count, CellSource cellAt);

private:
    void showRowsInView();
    void keepOnly(Int first, Int end);
    void place(Node& cell, Int index) const;

    Handle<ScrollView> view_;
    Shape shape_;
    Int count_ = 0;
    CellSource cellAt_;
    std::map<Int, Handle<>> shown_;
};

}  // namespace game
