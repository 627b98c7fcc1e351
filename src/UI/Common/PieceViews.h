#pragma once

#include <map>

#include "Model/EquipRecord.h"
#include "UI/View.h"

namespace game {

/// One widget for each owned piece, made when it is first listed and again only once the piece has changed.
class PieceViews {
public:
    template <class Make>
    const engine::NodePtr& of(const EquipRecord& piece, Make make) {
        Entry& entry = entries_[piece.eid];
        if (!entry.view || entry.drawn != piece) entry = {piece, make()};
        return entry.view;
    }
    /// Lets go of the widgets of pieces that the player no longer owns.
    void keepOnly(const std::map<Int, EquipRecord>& owned) {
        std::erase_if(entries_, [&owned](const auto& entry) { return !owned.contains(entry.first); });
    }

private:
    struct Entry {
        EquipRecord drawn;
        engine::NodePtr view;
    };

    std::map<Int, Entry> entries_;
};

}  // namespace game
