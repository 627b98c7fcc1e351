#pragma once

#include "UI/UiModule.h"

namespace game {

struct DailyTask;

/// The gift dialog's tab of the daily tasks.
class TaskList : public UiModule {
public:
    using UiModule::UiModule;

    /// Empties the list and fetches today's counts and chests.
    void setDailyTask() const;

private:
    void show(const Payload& reply) const;
    void setItemInfo2(const View& row, const DailyTask& task) const;
    void claimLoginReward() const;
};

}  // namespace game
