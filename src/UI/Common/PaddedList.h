#pragma once

#include <algorithm>
#include <vector>

#include "UI/View.h"

namespace game {

inline constexpr Int kLeastRows = 8;

/// Like `fillList`, but with at least eight rows. Calls `fill(row, place, record)`, where places count from 1 and the
/// record is null for a row beyond the list.
template <class Record, class Fill>
void fillPaddedList(ListView& list, const std::string& rowLayout, const std::vector<Record>& records, Fill fill) {
    list.removeChildren();
    const Int count = std::ssize(records);
    for (Int place = 1; place <= std::max(count, kLeastRows); ++place) {
        fill(addLayout(list, rowLayout), place, place <= count ? &records[place - 1] : nullptr);
    }
    list.scrollToTop();
}

}  // namespace game
