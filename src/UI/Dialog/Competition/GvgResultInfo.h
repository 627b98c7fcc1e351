#pragma once

#include "Model/GvgRecords.h"
#include "UI/Page.h"

namespace game {

inline constexpr Color kWinnerColor{72, 199, 35};
inline constexpr Color kLoserColor{247, 31, 35};

/// A team's name as the reports write it.
std::string teamCaption(const std::string& name);
void showOutcome(Label& label, bool won);

/// The fighters of one fight with their kills and scores: the own side on the left, the other on the right.
class GvgResultInfo : public Dialog {
public:
    enum class Layout { TeamBattle, GuildWar };

    using Dialog::Dialog;

    /// A team battle names the own side first and counts its rounds from 1. The guild war names the winner first, and
    /// its `round` is the number of fights in that round.
    void onShow(const GvgLogRecord& fight, const std::string& firstName, const std::string& secondName, Int ownSide,
                Int round, Layout layout = Layout::TeamBattle);

private:
    void create() override;
    void showFighter(const View& half, const GvgFighter& fighter, Layout layout) const;
};

}  // namespace game
