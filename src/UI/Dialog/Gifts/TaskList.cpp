/*
 * Fills the gift dialog's shared list with one row per daily task and hands the activity points
 * and the chest data to the chest display. A row's button either leads to the task or, for the
 * login task, claims the reward and selects the daily tab again.
 */
#include "UI/Dialog/Gifts/TaskList.h"

#include "Model/DailyTasks.h"
#include "UI/Bag/BagUI.h"
#include "UI/Common/Widgets.h"
#include "UI/Dialog/Gifts/ActivityChests.h"
#include "UI/Dialog/Gifts/Gift.h"
#include "UI/Dialog/Gifts/TaskRoutes.h"

namespace game {
namespace {

constexpr Color kTaskNameColor{255, 153, 255};

// The count appears only for tasks with a maxnum above 1: with unum 2 and maxnum 5 the text ends
// in "(2/5)", the 2 in green.
TextRuns description(const DailyTask& task) {
    const TextRun text = giftRun(task.row.des, UICommon::Blue3);
    if (task.row.maxnum <= 1) return {text};
    return {text, giftRun("(", UICommon::Blue3), giftRun(std::to_string(task.unum), UICommon::Green),
            giftRun(fmt::format("/{})", task.row.maxnum), UICommon::Blue3)};
}

}  // namespace

void TaskList::setDailyTask() const {
    get<Gift>().list().removeChildren();
    // The capture takes the ticket before the command goes out, so a late reply whose ticket is no
    // longer admitted leaves the shared list alone.
    sendCommand("getUserTask", onSuccess([this, ticket = get<Gift>().takeTicket(GiftTab::Daily)](const Payload& reply) {
                    if (get<Gift>().admits(ticket)) show(reply);
                }));
}

void TaskList::show(const Payload& reply) const {
    const std::vector<DailyTask> tasks = dailyTasks(tables(), reply.at(2));
    fillList(get<Gift>().list(), "res/ui/dialog-gift-item2.json", tasks,
             [this](const View& row, const DailyTask& task) { setItemInfo2(row, task); });
    get<ActivityChests>().show(activityPoints(tasks), reply.at(3));
}

void TaskList::setItemInfo2(const View& row, const DailyTask& task) const {
    const Int tid = task.row.tid;
    // Worth of the whole task, not of one repetition: maxnum 3 with devote 5 shows +15.
    const Int worth = task.row.maxnum * task.row.devote;
    row.label("lbl_num").setText(numbered("+", worth));
    showText(row["pnl_info1"],
             {giftRun(task.row.name, kTaskNameColor), giftRun(fmt::format("[Aktivität+{}]", worth), UICommon::Green)});
    showText(row["pnl_info2"], description(task));
    row.button("btn_go").setTitle(tid == kTaskLogin ? "LOGIN" : "Voran");
    onTap(row["btn_go"], [this, tid] {
        if (tid == kTaskLogin) return claimLoginReward();
        goToTask(*this, tid, [this] { get<Gift>().close(); });
    });
    // Either the button or lbl_info is visible, so a finished task cannot be started or claimed
    // from its row.
    UICommon::setVisible(row["btn_go"], !task.finished());
    row["lbl_info"].setVisible(task.finished());
}

void TaskList::claimLoginReward() const {
    sendCommand("getGiftSignNew", onSuccess([this](const Payload& reply) {
                    get<BagUI>().grantRewards(reply.at(2).records<ItemStack>());
                    get<Gift>().changeType(GiftTab::Daily);
                }));
}

}  // namespace game
