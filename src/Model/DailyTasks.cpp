/*
 * Joins the task table with the day's counts and turns the result into activity points and the
 * fill of the chest bar. The list from dailyTasks feeds activityPoints, whose sum is the input of
 * activityPercent.
 */
#include "Model/DailyTasks.h"

#include <algorithm>

#include "Model/ConfigData.h"
#include "base/Value.h"

namespace game {

std::vector<DailyTask> dailyTasks(const ConfigData& tables, const Value& counts) {
    std::map<Int, Int> countOf;
    // If a tid occurs twice, the later entry wins.
    for (const Value& entry : counts.elements()) countOf[entry["tid"].whole()] = entry["unum"].whole();
    std::vector<DailyTask> tasks;
    for (const auto& [tid, row] : tables.cfg_task) tasks.push_back({row, entryOrZero(countOf, tid)});
    // False sorts before true, so unfinished tasks lead; stability keeps the table's order within
    // both groups.
    std::ranges::stable_sort(tasks, {}, &DailyTask::finished);
    return tasks;
}

Int activityPoints(const std::vector<DailyTask>& tasks) {
    double points = 0;
    for (const DailyTask& task : tasks) points += static_cast<double>(task.unum) * static_cast<double>(task.row.devote);
    return wholePart(points);
}

Int activityPercent(Int points) {
    constexpr Int kPercentPerChest = 100 / std::ssize(kChestThresholds);
    Int percent = 0;
    Int from = 0;
    for (const Int threshold : kChestThresholds) {
        // Multiplying before dividing keeps the integer share: 60 points give 25 + 25 * 10 / 25 =
        // 35 percent.
        percent += kPercentPerChest * (std::clamp(points, from, threshold) - from) / (threshold - from);
        from = threshold;
    }
    return percent;
}

}  // namespace game
