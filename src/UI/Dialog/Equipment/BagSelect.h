#pragma once

#include <set>

#include "Model/EquipPick.h"
#include "UI/Common/LazyRows.h"
#include "UI/Common/PieceViews.h"
#include "UI/Dialog/Equipment/PieceRow.h"
#include "UI/Page.h"

namespace game {

/// The equipment picker. Its `doOpen` functions show it; the ticks exist without its widgets and outlast a closing.
class BagSelect : public Dialog {
public:
    using OnChosen = std::function<void(const EquipRecord&)>;
    using OnPicked = std::function<void(const std::vector<EquipRecord>&)>;

    using Dialog::Dialog;

    /// Offers a replacement for the piece `eid`, 0 in an empty slot, to a wearer of that class.
    void doOpenSelectEquip(Int eid, Int etype, Int job, OnChosen onChosen);
    /// Offers pieces to smelt. With `onPicked` nothing is shown: the default pick is ticked and handed over at once.
    void doOpenRonglianEquip(const OnPicked& onPicked = {});
    /// Offers the pieces that can receive the artifact's property.
    void doOpenChuanchengEquip(const EquipRecord& source);
    /// Offers artifacts for the target to devour; `onPicked` as for smelting.
    void doOpenTunshi(const EquipRecord& target, const OnPicked& onPicked = {});
    /// Shows the piece above the list; null hides the header.
    void setCurEquip(const EquipRecord* piece);
    /// Forgets every tick.
    void refreshSelectedListE() { selectedEquipSet_.clear(); }
    /// The ticked pieces that the last opening accepts, as they are now.
    std::vector<EquipRecord> tickedPieces() const;

    void onShow() {}

private:
    void create() override;
    void released() override;
    void open(const EquipPick& pick, const EquipRecord* header);
    void pickByDefault(const EquipPick& pick, const OnPicked& onPicked);
    void refreshUI();
    engine::NodePtr listRow(Int eid);
    engine::NodePtr makeRow(const EquipRecord& piece);
    void setItemExtInfo(const PieceRow& row, const EquipRecord& piece) const;
    void showWearer(const PieceRow& row, const EquipRecord& piece) const;
    bool mayTickMore() const;
    void showTicks() const;
    void showTick(const PieceRow& row, Int eid, bool offered) const;
    void toggle(Int eid);
    void onSellBtnClick(Int eid);
    void handOver();

    EquipPick pick_;
    OnChosen doEquipCallback_;
    std::set<Int> selectedEquipSet_;
    LazyRows list_;
    /// The rows that this listing has come to so far, by piece.
    std::map<Int, PieceRow> listedRows_;
    PieceViews rows_;
};

}  // namespace game
