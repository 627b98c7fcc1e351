#pragma once

#include <optional>

#include "UI/Dialog/Forge/WorkshopDialog.h"

namespace game {

/// Moves an artifact's properties to another piece of its slot.
class EquipChuancheng : public PieceDialog {
public:
    using PieceDialog::PieceDialog;

    void onShow(const EquipRecord& source, std::optional<EquipRecord> target = {});

private:
    void create() override;
    void leave() override;
    void refreshUI() override;
    Int coinCost() const;
    void doChuancheng();

    std::optional<EquipRecord> equip2_;
};

}  // namespace game
