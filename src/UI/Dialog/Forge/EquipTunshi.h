#pragma once

#include <optional>

#include "UI/Dialog/Forge/WorkshopDialog.h"

namespace game {

/// Feeds other artifacts to an artifact, which raises its rank.
class EquipTunshi : public PieceDialog {
public:
    using Prey = std::vector<EquipRecord>;

    using PieceDialog::PieceDialog;

    /// Without a choice, not even an empty one, no price is shown.
    void onShow(const EquipRecord& artifact, std::optional<Prey> chosen = {});

private:
    void create() override;
    void leave() override;
    void refreshUI() override;
    void showRank() const;
    void askToDevour();
    void doTunshi(Int eid, const Prey& prey);

    std::optional<Prey> equips_;
};

}  // namespace game
