#pragma once

#include <optional>

#include "Model/FightRecord.h"
#include "UI/Page.h"

namespace game {

/// The server's figures for the current map, on a panel over the arena. Until the panel has been asked for, it takes
/// no notice of figures or of a change of map.
class BattleStatistics : public Page {
public:
    using Page::Page;

    /// Shows or hides the panel; the first call of a login puts it on the screen.
    void toggle(Node& screen);
    void setBattleStaticData(const BattleStats& stats);
    /// Clears the figures, so that the next ones show no trend.
    void setInitData();

private:
    void create() override;
    std::string levelOutlook(double expPerHour) const;

    std::optional<BattleStats> curStatData_;
};

}  // namespace game
