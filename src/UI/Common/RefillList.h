#pragma once

#include "UI/Common/Widgets.h"

namespace game {

/// `fillList` for a redraw that should leave the player where they had scrolled to.
template <class Records, class Fill>
void refillList(ListView& list, const std::string& rowLayout, const Records& records, Fill fill) {
    const double scrolled = list.scrolled();
    fillList(list, rowLayout, records, fill);
    list.scrollTo(scrolled);
}

}  // namespace game
