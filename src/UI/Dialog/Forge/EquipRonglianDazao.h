#pragma once

#include "Model/ForgeInfo.h"
#include "UI/Dialog/Forge/WorkshopDialog.h"

namespace game {

/// The forge, inside the smelter: three offers for smelting points.
class EquipRonglianDazao : public WorkshopDialog {
public:
    using WorkshopDialog::WorkshopDialog;

    void onShow(const ForgeInfo& info);

private:
    void create() override;
    void select(ForgeKind kind);
    void onForgetInfo() const;
    void showPrice() const;
    void showItemOffer(Int itemid) const;
    void showPieceOffer(EquipRecord piece) const;

    void resetForge();
    void doGetNewEquip();
    /// The plain offer has a command of its own; the others share one and are named by their number.
    void sendForKind(const char* plainCommand, const char* otherCommand, const ReplyHandler& onReply) const;
    /// Takes the new state, for the smelter too, and books what it cost.
    void takeOver(const Value& state, Int gemsPaid);
    void grant(const ItemStack& goods) const;

    ForgeInfo forgeInfo_;
    ForgeKind btnType_ = ForgeKind::Plain;
};

}  // namespace game
