#pragma once

#include "UI/Dialog/Forge/WorkshopDialog.h"

namespace game {

struct EquipRow;

/// The special forge, inside the smelter: an artifact of the player's choice for reputation and smelting points.
class EquipTeshuDazao : public WorkshopDialog {
public:
    /// What differs between single and double artifacts.
    struct Recipe;

    using WorkshopDialog::WorkshopDialog;

    void onShow();

private:
    void create() override;
    void setEquipsList();
    void setItemInfo(const View& row, const EquipRow& offer, const Recipe& recipe);
    void askToForge(Int templateId, Int etype, const Recipe& recipe);
    void onForged(const Recipe& recipe, const Payload& reply);

    /// The player level for which the list was made.
    Int ulv_ = 0;
};

}  // namespace game
