#pragma once

#include "UI/Dialog/Forge/WorkshopDialog.h"

namespace game {

struct GemRow;

/// Tries to raise a gem by one level.
class GemUp : public WorkshopDialog {
public:
    using WorkshopDialog::WorkshopDialog;

    /// With 0, the player picks the gem first.
    void onShow(Int gemId = 0) { onSelectGem(gemId); }

private:
    void create() override;
    void onSelectGem(Int gemId);
    Int needCoin(const GemRow& gem) const;
    void showCosts(const GemRow& gem) const;
    void showLuck(const GemRow& gem) const;
    void doGemUp();
    /// Books how the try went, and returns the gem to go on with.
    Int bookOutcome(Int gemId, const Payload& reply) const;

    /// 0 while none is selected.
    Int gem_ = 0;
};

}  // namespace game
