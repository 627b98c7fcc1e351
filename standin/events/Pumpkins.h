#pragma once

#include "standin/events/Deals.h"

/// What the pumpkin hunt and its demon fight count together.
namespace standin {

inline const Tokens kLackeys{"Kürbis-Lakaien", 60};
inline const Tokens kChiefs{"Kürbis-Häuptlinge", 12};
inline const Tokens kCandies{"Süßigkeiten", 100};
inline constexpr Int kDemonReputation = 50;

}  // namespace standin
