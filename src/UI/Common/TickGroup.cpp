/*
 * Holds check boxes to a limit by disabling the unticked ones once it is reached. The boxes
 * themselves hold the state, which is read afresh after each add and tap.
 */
#include "UI/Common/TickGroup.h"

namespace game {
namespace {

constexpr double kDimmed = 110;

}  // namespace

void setTickable(CheckBox& box, bool tickable) {
    box.setEnabled(tickable).setOpacity(tickable ? Node::kOpaque : kDimmed);
}

void TickGroup::reset(Int limit) {
    entries_.clear();
    limit_ = limit;
}

void TickGroup::add(CheckBox& box, Int id, bool ticked) {
    entries_.push_back({box.setSelected(ticked), id});
    owner_.onTap(box, [this] { enforceLimit(); });
    enforceLimit();
}

std::vector<Int> TickGroup::ticked() const {
    std::vector<Int> ids;
    for (const auto& [box, id] : entries_) {
        if (box && box->selected()) ids.push_back(id);
    }
    return ids;
}

Int TickGroup::choice() const {
    const std::vector<Int> ids = ticked();
    return ids.empty() ? 0 : ids.front();
}

void TickGroup::enforceLimit() const {
    // With a limit of 2 and two boxes ticked, those two stay enabled, so unticking one frees the
    // others.
    const bool full = std::ssize(ticked()) >= limit_;
    for (const auto& [box, id] : entries_) setTickable(*box, !full || box->selected());
}

}  // namespace game
