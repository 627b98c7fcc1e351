#pragma once

#include <map>

#include "Model/FightRecord.h"
#include "UI/Battle/FighterPanel.h"
#include "UI/UiModule.h"

namespace game {

/// Plays one fight back on the battle screen. A log that is broken makes it throw.
class FightPlayback : public UiModule {
public:
    /// Sets up the fighters and announces the enemies.
    FightPlayback(Context& context, const FightRecord& record);

    /// Plays the next action with the buff changes that follow it directly.
    void playTick();
    bool finished() const { return turn_ >= log_.turns.size(); }
    /// The ticks that did not finish the fight.
    Int playCount() const { return playCount_; }

private:
    void setUpFighters();
    void styleEnemies() const;
    std::string portraitOf(Int role) const;

    const BattleAction& currentAction() const;
    void advance();
    void play(const BattleAction& action);
    void animateUse(const BattleAction& action);
    void takeManaCost(const BattleAction& action);
    void applyEffect(const BattleAction& action);
    FighterPanel& fighter(Int role);

    View screen_;
    FightType type_;
    /// A copy whose names are those of the battle text.
    BattleLog log_;
    std::map<Int, FighterPanel> fighters_;
    std::size_t turn_ = 0;
    std::size_t entry_ = 0;
    std::size_t action_ = 0;
    Int playCount_ = 0;
    /// By role, the last turn for which it paid mana.
    std::map<Int, std::size_t> paidTurns_;
};

}  // namespace game
