#pragma once

#include "UI/Dialog/Forge/WorkshopDialog.h"

namespace game {

struct EnchantRow;

/// Gives a piece one of its slot's three enchantments, at one of four levels.
class EquipEnchant : public PieceDialog {
public:
    using PieceDialog::PieceDialog;

    void onShow(const EquipRecord& piece);

private:
    void create() override;
    void refreshUI() override;
    /// The slot's enchantment on that tab, counted from 1; blank when there is none.
    const EnchantRow& kindOn(Int tab) const;
    /// The piece's level of the kind on show; 0 when it has another kind.
    Int presentLevel() const;
    void showLevel(Int level) const;
    void refreshIndex(Int markedLevel) const;
    Message question() const;
    void enchant();

    bool onSale_ = false;
    Int curType_ = 1;
    /// The chosen level, 0 before the first choice. It outlasts tabs and showings.
    Int chooseIndex_ = 0;
};

}  // namespace game
