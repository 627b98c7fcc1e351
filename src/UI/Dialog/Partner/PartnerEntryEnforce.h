#pragma once

#include "UI/Dialog/Partner/PartnerDialog.h"

namespace game {

/// The choice between cultivation and special cultivation.
class PartnerEntryEnforce : public PartnerDialog {
public:
    using PartnerDialog::PartnerDialog;

    void onShow();

private:
    void create() override;
    void openSpecialCultivation();
};

}  // namespace game
