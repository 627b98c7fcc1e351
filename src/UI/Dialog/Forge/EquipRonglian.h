#pragma once

#include <optional>

#include "Model/ForgeInfo.h"
#include "UI/Dialog/Forge/WorkshopDialog.h"

namespace game {

/// The smelter: melts pieces into points, and leads to the two forges that spend them.
class EquipRonglian : public WorkshopDialog {
public:
    using WorkshopDialog::WorkshopDialog;

    /// Starts with the default pick.
    void onShow();
    void onShow(const std::vector<EquipRecord>& picks);
    /// Goes on from the open smelter to the forge, as soon as its state is known.
    void openDazao();

    // For the forges. Both redraw the points line.
    void setForgeInfo(const ForgeInfo& info);
    void addPoints(Int points);

private:
    void create() override;
    void leave() override;
    bool isStale() const;
    void getForgeInfo(Callback then = {});
    void refreshFrogePoint() const;
    /// Like `onTap`, for a button that needs the forge state.
    void onTapOnceLoaded(std::string_view button, Callback handler);
    void doRonglian();
    void onSmelted(const std::vector<EquipRecord>& pieces, const Payload& reply);
    void grantBonusPieces(const Value& entries) const;

    std::vector<EquipRecord> equips_;
    std::optional<ForgeInfo> forgeInfo_;
};

}  // namespace game
