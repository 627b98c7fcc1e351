#pragma once

#include "UI/Dialog/Forge/WorkshopDialog.h"

namespace game {

struct StrengthenStep;

/// Strengthens a piece, one level for each tap.
class EquipQianghua : public PieceDialog {
public:
    using PieceDialog::PieceDialog;

private:
    void create() override;
    void refreshUI() override;
    StrengthenStep nextStep(const EquipRecord& piece) const;
    void strengthen();
};

}  // namespace game
