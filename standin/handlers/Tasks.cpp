/*
 * Works out the daily tasks and hands out the chests and the login gift. Progress is not stored
 * for each task: it is the sum of today's successes of the commands listed for it. From that sum
 * come the activity points, and these decide which chests are open. Only the chests already
 * claimed have daily counters of their own.
 */
#include <algorithm>

#include "Model/DailyTasks.h"
#include "standin/Call.h"

namespace standin {
namespace {

/// Each success of the command counts once for the task.
constexpr std::pair<TaskId, const char*> kCountedCommands[] = {{kTaskLogin, "getGiftSignNew"},
                                                               {kTaskClubCheckIn, "checkinClub"},
                                                               {kTaskClubDonation, "donateclub"},
                                                               {kTaskQuickBattle, "pvequick"},
                                                               {kTaskShopping, "buyEquip"},
                                                               {kTaskShopping, "buyEquipNew"},
                                                               {kTaskBuyGold, "buyCoin"},
                                                               {kTaskBuyGold, "buyCoinAll"},
                                                               {kTaskForge, "dazaoForgeEquip"},
                                                               {kTaskForge, "dazaoForgeEquip2"},
                                                               {kTaskForge, "dazaoAdvEquip"},
                                                               {kTaskForge, "dazaoAdv2Equip"},
                                                               {kTaskSmelt, "delEquipnew"},
                                                               {kTaskFights, "pve"},
                                                               {kTaskBosses, "pvb"},
                                                               {kTaskBosses, "pvbQuick"},
                                                               {kTaskArena, "pvp"},
                                                               {kTaskTeamBattle, "joinGvg"},
                                                               {kTaskTeamBattle, "createGvg"},
                                                               {kTaskTower, "pvt"},
                                                               {kTaskTower, "pvtQuickAll"},
                                                               {kTaskRunes, "buyFuwenOnce"},
                                                               {kTaskRunes, "buyFuwenTen"},
                                                               {kTaskElements, "researchElement"}};

// As the first argument of getTaskGiftAll this asks for every open chest; another value has to
// equal a threshold.
constexpr Int kAllChests = 0;
constexpr Int kLoginGoldPerLevel = 500;
constexpr Int kLoginGems = 20;

// The rows follow the order of kChestThresholds, and the index is used unchecked, so a new
// threshold needs a new row. The table is built on each call because the first row depends on the
// level: at level 50 it holds 100000 experience and 500000 gold.
std::vector<ItemStack> chestContents(std::size_t chest, Int level) {
    const std::vector<ItemStack> contents[] = {
        {{kItemExperience, 2000 * level}, {kItemGold, 10000 * level}},
        {{gemId(1, 4), 1}, {kItemSmeltingPoints, 1000}},
        {{kItemGems, 20}, {kItemFirstShard, 100}},
        {{kItemGems, 100}, {kItemRuneShard, 5}, {kItemReputation, 50}, {kItemDust, 2}}};
    return contents[chest];
}

Value todaysCounts(const Call& call) {
    std::map<Int, Int> successes;
    // Commands of the same task add up: two buyCoin and one buyCoinAll make three for
    // kTaskBuyGold.
    for (const auto& [task, command] : kCountedCommands) successes[task] += call.successesToday(command);
    Value counts = Value::list();
    for (const auto& [tid, task] : call.tables.cfg_task) {
        // A task without a counted command gets 0 from the map and is still listed. The cap keeps
        // extra successes from exceeding the task's maximum.
        counts.push(Value::object({{"tid", tid}, {"unum", std::min(successes[tid], task.maxnum)}}));
    }
    return counts;
}

// Returns a reference, so the same call serves to read the mark and to set it. A threshold of 60
// would have the key "activityChest60".
Int& claimed(Call& call, Int threshold) {
    return call.daily("activityChest" + std::to_string(threshold));
}

Value chestStates(Call& call) {
    // The list starts with an extra 0, so the mark of the first chest is at index 1.
    Value states = listOf(0);
    for (const Int threshold : kChestThresholds) states.push(claimed(call, threshold));
    return states;
}

Value claimChests(Call& call) {
    const Int points = activityPoints(dailyTasks(call.tables, todaysCounts(call)));
    Value granted = Value::list();
    for (std::size_t chest = 0; chest < kChestThresholds.size(); ++chest) {
        const Int threshold = kChestThresholds[chest];
        const bool asked = call.whole(1) == kAllChests || call.whole(1) == threshold;
        // Chests that are not due are skipped instead of refused, so that a request for all can
        // succeed with some. If nothing is left to grant, the check after the loop refuses the
        // request.
        if (!asked || points < threshold || claimed(call, threshold) != 0) continue;
        claimed(call, threshold) = 1;
        // The contents are built once before the first stack is granted, so they use the level
        // held at that moment.
        for (const ItemStack& stack : chestContents(chest, call.me.ulv)) granted.push(call.grant(stack).toValue());
    }
    require(!granted.empty(), "Es gibt keine Truhe zum Abholen.");
    return ok(granted, chestStates(call));
}

Value claimLoginReward(Call& call) {
    // The gift has no mark of its own: the count of successes under this command name is the
    // guard. The name must therefore match the one registered in addTasks.
    require(call.successesToday("getGiftSignNew") == 0, "Du hast dein Tagesgeschenk schon abgeholt.");
    return ok(call.grantAll({{kItemGold, kLoginGoldPerLevel * call.me.ulv}, {kItemGems, kLoginGems}}));
}

}  // namespace

void addTasks(Router& router) {
    router.add("getUserTask", [](Call& call) { return ok(todaysCounts(call), chestStates(call)); });
    router.add("getTaskGiftAll", claimChests);
    router.add("getGiftSignNew", claimLoginReward);
}

}  // namespace standin
