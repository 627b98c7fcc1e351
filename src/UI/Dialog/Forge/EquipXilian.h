#pragma once

#include "UI/Dialog/Forge/WorkshopDialog.h"

namespace game {

/// Rerolls a piece's attributes, for gold or for gems.
class EquipXilian : public PieceDialog {
public:
    using PieceDialog::PieceDialog;

private:
    struct Reroll {
        const char* command;
        const char* button;
        Int currency;
        Int price;
        std::string receipt;
    };

    void create() override;
    void refreshUI() override;
    void Xilian();
    void askForXilian2();
    void Xilian2();
    void send(const Reroll& reroll);

    /// Whether the price in gems has been accepted in this login.
    bool tishi_ = false;
};

}  // namespace game
