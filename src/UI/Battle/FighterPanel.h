#pragma once

#include <map>

#include "Model/BattleLog.h"
#include "UI/View.h"

namespace game {

struct ConfigData;

/// One fighter of the fight being played, and the panel that shows how they are doing.
class FighterPanel {
public:
    /// Shows the panel with full bars.
    FighterPanel(View panel, Int role, const FighterRecord& fighter, const std::string& portrait);

    // Both stay between 0 and what the fighter began with.
    void changeHp(Int amount);
    void changeMp(Int amount);
    /// The value 0 removes the buff.
    void setBuff(const ConfigData& tables, Int buff, Int value);

    void lunge() const;
    void recoil() const;
    void flash() const;
    /// Lets the name drift across the arena towards the other side.
    void announceSkill(const std::string& name) const;
    /// Lets the action's amount rise from the life bar.
    void showDamageTips(const BattleAction& action) const;

    /// 1 when the other side stands to the right, else -1.
    double facing() const { return own_ ? 1 : -1; }

private:
    struct Gauge {
        Int maximum;
        Int current = maximum;

        void change(Int amount);
        double percent() const;
    };

    void drawHp() const;
    void showFallen(bool fallen) const;
    TextRuns buffRuns(const ConfigData& tables) const;

    View panel_;
    bool own_;
    Gauge hp_;
    Gauge mp_;
    std::map<Int, Int> buffs_;
};

}  // namespace game
