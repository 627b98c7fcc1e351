#pragma once

#include "Model/TimeItem.h"
#include "UI/Bag/BagUI.h"
#include "UI/Common/CellGrid.h"
#include "UI/Common/PieceViews.h"

namespace game {

/// The cells of the bag screen.
class BagGrid : public UiModule {
public:
    using UiModule::UiModule;

    /// Lists the unworn pieces that the filter accepts, the most valuable first.
    void listPieces(ScrollView& view, const EquipFilter& accepts);
    void listItems(ScrollView& view, BagTab tab);
    Int listedCount() const { return listedCount_; }
    /// Forgets the cells, as at logout.
    void clear();

private:
    struct ItemEntry {
        Int itemid = 0;
        Int count = 0;
        std::optional<TimeItem> timed;
    };

    std::vector<ItemEntry> itemsOf(BagTab tab) const;
    engine::NodePtr pieceCell(Int eid);
    void setItemInfo(const View& cell, const EquipRecord& piece) const;
    engine::NodePtr itemCell(const ItemEntry& entry) const;
    void openPiece(Int eid) const;

    CellGrid grid_;
    PieceViews cells_;
    Int listedCount_ = 0;
};

}  // namespace game
