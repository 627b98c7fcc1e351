#pragma once

#include <optional>

#include "Model/Colors.h"

namespace game {

/// Green for a figure that rose, red for one that fell, otherwise white.
inline engine::Color trendColor(std::optional<double> before, double now) {
    if (!before || *before == now) return UICommon::White;
    return *before < now ? UICommon::Green : UICommon::Red;
}

}  // namespace game
