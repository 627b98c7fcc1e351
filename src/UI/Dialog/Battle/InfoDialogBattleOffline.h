#pragma once

#include "UI/Dialog/Common/InfoDialog.h"

namespace game {

/// The report of an absence or a quick battle. It has its own widgets, so that no other message replaces it.
class InfoDialogBattleOffline : public InfoDialog {
public:
    using InfoDialog::InfoDialog;
};

}  // namespace game
