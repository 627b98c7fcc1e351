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

}  // namespace

void showVipProgress(const ConfigData& tables, const User& user, const View& view) {
    const Int vip = user.vip;
    if (vip >= tables.cfg_vip_max) return showLevels(view, vip, vip, kFull, {run("Du bist jetzt Top VIP.")});
    const Int from = tables.cfg_vip.orBlank(vip).pay;
    const Int to = tables.cfg_vip.orBlank(vip + 1).pay;
    showLevels(view, vip, vip + 1, kFull * static_cast<double>(user.vippay - from) / static_cast<double>(to - from),
               {run("Kaufen "), run(fmt::format(" {} Edelsteine ", to - user.vippay), UICommon::OrangeE), run(" um "),
                run(numbered("VIP", vip + 1), UICommon::Green), run(" zu werden ")});
}

}  // namespace game
