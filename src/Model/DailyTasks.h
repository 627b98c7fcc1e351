#pragma once

#include <array>
#include <vector>

#include "Model/ConfigRows.h"

namespace game {

struct ConfigData;

/// The ids of `cfg_task`.
enum TaskId : Int {
    kTaskLogin = 100001,
    kTaskClubCheckIn,
    kTaskClubDonation,
    kTaskQuickBattle,
    kTaskShopping,
    kTaskBuyGold,
    kTaskForge,
    kTaskSmelt,
    kTaskFights,
    kTaskBosses,
    kTaskArena,
    kTaskTeamBattle,
    kTaskTower,
    kTaskRunes,
    kTaskElements
};

/// The activity points that open each chest.
inline constexpr std::array<Int, 4> kChestThresholds{50, 75, 100, 150};

struct DailyTask {
    TaskRow row;
    Int unum = 0;  ///< Today's count.

    bool finished() const { return unum >= row.maxnum; }
};

/// Every task of the table with its count from a list of {tid, unum}: the unfinished first, each group by id.
std::vector<DailyTask> dailyTasks(const ConfigData& tables, const Value& counts);
Int activityPoints(const std::vector<DailyTask>& tasks);
/// How far the bar is filled; the chests stand at equal distances on it.
Int activityPercent(Int points);

}  // namespace game
