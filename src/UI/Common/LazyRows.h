#pragma once

#include <functional>

#include "UI/View.h"

namespace game {

/// Rows of any height in a list of one column. Each is asked for only when the view comes near it, so a long list
/// opens as fast as a short one. It must outlive the list that it fills.
class LazyRows {
public:
    /// Asked for each row once, in order.
    using RowSource = std::function<engine::NodePtr(Int index)>;

    /// Replaces the rows and scrolls to the top. The old ones are only detached: one that is kept goes on moving.
    void fill(ListView& list, Int count, RowSource rowAt);

private:
    void addRowsInReach();

    Handle<ListView> list_;
    /// Stands last and keeps room for the rows to come, so that thumb and throw behave as in a full list.
    Handle<> spacer_;
    Int count_ = 0;
    Int made_ = 0;
    RowSource rowAt_;
};

}  // namespace game
