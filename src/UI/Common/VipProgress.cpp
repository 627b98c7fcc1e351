/*
 * Shows how far the player is from the next VIP level, as two level numbers, a bar and a centred
 * sentence. The thresholds come from the table, and at the top level both numbers are the same and
 * the bar is full.
 */
#include "UI/Common/VipProgress.h"

#include "Model/Colors.h"
#include "Model/ConfigData.h"
#include "Model/User.h"
#include "UI/Common/Widgets.h"

namespace game {
namespace {

constexpr double kTextSize = 20;
constexpr double kFull = 100;

void showLevels(const View& view, Int now, Int next, double percent, const TextRuns& text) {
    view.label("bmf_vip_now").setText(numbered("V", now));
    view.label("bmf_vip_next").setText(numbered("V", next));
    view.bar("expbar").setPercent(percent);
    showCentredText(view["pnl_info1"], text);
}

TextRun run(std::string text, Color color = UICommon::White) {
    return RTE(std::move(text), kTextSize, color);
}

TextRuns wayToLevel(Int level, Int gems, VipWording wording) {
    const TextRun goal = run(numbered("VIP", level), UICommon::Green);
    if (wording == VipWording::Levels) {
        return {run("Kaufen "), run(fmt::format(" {}Edelst.", gems), UICommon::OrangeE), run(" mehr zu werden "), goal};
    }
    return {run("Kaufen "), run(fmt::format(" {} Edelsteine ", gems), UICommon::OrangeE), run(" um "), goal,
            run(" zu werden ")};
}

}  // namespace

void showVipProgress(const ConfigData& tables, const User& user, const View& view, VipWording wording) {
    const Int vip = user.vip;
    // Has to return before the lookups below, which need a level above the current one.
    if (vip >= tables.cfg_vip_max) return showLevels(view, vip, vip, kFull, {run("Du bist jetzt Top VIP.")});
    const Int from = tables.cfg_vip.orBlank(vip).pay;
    const Int to = tables.cfg_vip.orBlank(vip + 1).pay;
    // With thresholds 100 and 300 and 150 paid, the bar stands at 100 * 50 / 200 = 25 percent and
    // 150 gems are missing. The casts keep the division from dropping the fraction.
    showLevels(view, vip, vip + 1, kFull * static_cast<double>(user.vippay - from) / static_cast<double>(to - from),
               wayToLevel(vip + 1, to - user.vippay, wording));
}

}  // namespace game
