#pragma once

#include "Model/FightRecord.h"
#include "UI/Page.h"

namespace game {

/// The short popup after a guardian fight. It lists the rewards and credits none.
class BossFall : public Dialog {
public:
    using Dialog::Dialog;
    void onShow(const BattleLog& log, const ChestFind& chest);

private:
    void create() override;
    TextRuns rewardRuns(const Spoils& spoils, const ChestFind& chest) const;
    void fitTo(double textHeight);
};

}  // namespace game
