#pragma once

#include <vector>

#include "UI/UiModule.h"

namespace game {

/// Disables and dims a box, or undoes that.
void setTickable(CheckBox& box, bool tickable);

/// Check boxes of which only so many may be ticked: at the limit the others are disabled. Each box stands for an id.
/// The group must outlive its boxes.
class TickGroup {
public:
    explicit TickGroup(const UiModule& owner) : owner_(owner) {}

    /// Forgets all boxes.
    void reset(Int limit);
    void add(CheckBox& box, Int id, bool ticked = false);
    /// The ids of the ticked boxes, in the order in which they were added.
    std::vector<Int> ticked() const;
    /// The first of them, or 0.
    Int choice() const;

private:
    struct Entry {
        Handle<CheckBox> box;
        Int id;
    };

    void enforceLimit() const;

    const UiModule& owner_;
    std::vector<Entry> entries_;
    Int limit_ = 0;
};

}  // namespace game
