#pragma once

#include "Model/FightRecord.h"
#include "UI/UiModule.h"

namespace game {

/// The end of a fight: its result, its rewards, and what follows from its type.
class FightFinish : public UiModule {
public:
    using UiModule::UiModule;

    /// `target` is what the fight was asked for with; for a friend duel, the friend.
    void finish(const FightRecord& record, Int target) const;

private:
    TextRuns settle(const FightRecord& record) const;
    TextRuns victoryRuns(const FightRecord& record) const;
    void showResultImage(const std::string& path) const;
    void followUp(const FightRecord& record, Int target) const;
    void followBossFight(const FightRecord& record) const;
};

}  // namespace game
