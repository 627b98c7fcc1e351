#pragma once

#include <map>
#include <vector>

#include "Model/EquipRecord.h"

namespace game {

struct ConfigData;

enum class PickMode { Wear, Smelt, Transfer, Devour };

/// How many pieces the smelter and a devouring artifact take at once.
inline constexpr Int kTraySize = 6;

/// What the player is choosing pieces for.
struct EquipPick {
    using Pieces = std::map<Int, EquipRecord>;

    PickMode mode = PickMode::Wear;
    /// The piece that is replaced, gives its property or is fed; 0 for none.
    Int subject = 0;
    Int etype = 0;
    /// The class whose pieces come first.
    Int job = 0;

    /// How many pieces may be ticked; 0 when the choice is made with a button.
    Int tickLimit() const;
    bool accepts(const EquipRecord& piece) const;
    /// The accepted pieces in the order in which they are offered.
    std::vector<const EquipRecord*> candidates(const ConfigData& config, const Pieces& owned) const;
    /// As many accepted pieces as may be ticked, those of least value.
    std::vector<EquipRecord> defaultPick(const ConfigData& config, const Pieces& owned) const;
};

}  // namespace game
