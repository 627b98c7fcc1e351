#pragma once

#include "Model/FightRecord.h"
#include "UI/UiModule.h"

namespace game {

/// Credits and shows the report of an absence or of a quick battle.
class BattleOffline : public UiModule {
public:
    using UiModule::UiModule;

    void show(const FightRecord& record) const;

private:
    void credit(const FightRecord& record) const;
};

}  // namespace game
