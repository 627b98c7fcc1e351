#pragma once

#include "UI/Dialog/Partner/RollDialog.h"

namespace game {

struct CultivationTier;

/// Cultivation: rolls a new bonus for a companion's four attributes.
class PartnerEnforce : public RollDialog {
public:
    using RollDialog::RollDialog;

    void onShow();

private:
    void create() override;
    void showPhase() override;
    void onRolled(const Value& candidate) override;
    void onConfirmed() override;

    void choose(const CultivationTier& tier);
    void upPartner(const CultivationTier& tier);
    void accept();
    void refreshView();
    void showEnforceResult(const PartnerRecord& partner);

    PropTable newProps_;
};

}  // namespace game
