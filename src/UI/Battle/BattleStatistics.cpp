/*
 * Fills a panel with the server's figures and colours each one by its change since the set before.
 * BattleLoop pushes new figures in through setBattleStaticData, which ignores them until the panel
 * exists. For that reason toggle, which builds the panel on first use, fetches the latest set from
 * the loop. curStatData_ holds the set that the next one is compared with.
 */
#include "UI/Battle/BattleStatistics.h"

#include "Model/ConfigData.h"
#include "Model/TimeFormats.h"
#include "Model/User.h"
#include "UI/Battle/BattleLoop.h"
#include "UI/Battle/Map.h"
#include "UI/Common/Trend.h"
#include "UI/Common/Widgets.h"

namespace game {
namespace {

constexpr const char* kNoFigure = "---";
/// A map's drop rate is in hundredths of a percent.
constexpr double kRatePerPercent = 100;

std::string perHour(double amount) {
    return fmt::format("{}/H", wholePart(amount));
}

std::string averageTime(double fightsPerHour) {
    // 120 fights an hour give 30 seconds each; the check keeps a rate of zero out of the division.
    return fightsPerHour > 0 ? timeFormat(kSecondsPerHour / fightsPerHour) + "/Kämpfen" : kNoFigure;
}

}  // namespace

void BattleStatistics::create() {
    load("res/ui/battle-statistics.json");
    onTap(ui.nativeUI(), [this] { UICommon::setVisible(ui.nativeUI(), false); });
}

void BattleStatistics::toggle(Node& screen) {
    // Once built, the panel stays on the screen and only its visibility flips.
    if (created()) return UICommon::setVisible(ui.nativeUI(), !ui.nativeUI().visible());
    screen.addChild(ensureCreated().shared_from_this());
    if (const auto& stats = get<BattleLoop>().battleStatisticsData()) setBattleStaticData(*stats);
}

void BattleStatistics::setBattleStaticData(const BattleStats& stats) {
    if (!created()) return;
    // The first set is compared with itself, so it shows no trend.
    const BattleStats before = std::exchange(curStatData_, stats).value_or(stats);
    const auto show = [&](std::string_view label, std::string text, double BattleStats::*trend) {
        ui.label(label).setText(std::move(text)).setColor(trendColor(before.*trend, stats.*trend));
    };
    // A rate of 2500 becomes 25 percent.
    const double dropRate = tables().cfg_map.orBlank(get<Map>().mapid).rate / kRatePerPercent;
    show("lbl_battle_win_rate", fmt::format("{}%", wholePart(stats.winRate)), &BattleStats::winRate);
    show("lbl_battle_time", perHour(stats.fightsPerHour), &BattleStats::fightsPerHour);
    show("lbl_battle_coin", perHour(stats.goldPerHour), &BattleStats::goldPerHour);
    show("lbl_battle_exp", perHour(stats.expPerHour), &BattleStats::expPerHour);
    // The text comes from the map table, but the colour follows the drops in the server's figures.
    show("lbl_battle_equip_drop", fmt::format(" {}%/Monster", wholePart(dropRate)), &BattleStats::drops);
    show("lbl_battle_avg_time", averageTime(stats.fightsPerHour), &BattleStats::fightsPerHour);
    ui.label("lbl_lvup").setText(levelOutlook(stats.expPerHour));
}

std::string BattleStatistics::levelOutlook(double expPerHour) const {
    if (user().ulv >= user().getMaxUlv()) return "Maximales Level";
    const Int missing = user().ulvExpMax - user().uexp;
    // 6000 missing at 12000 an hour make 1800 seconds; without any income no time can be worked
    // out.
    const std::string time =
        expPerHour > 0 ? "Es dauert etwa " + timeFormatMin(static_cast<double>(missing) * kSecondsPerHour / expPerHour)
                       : "Leveling Zeit unberechenbar.";
    return fmt::format("Lv.{} benötigt {} mehr Exp. \n{}", user().ulv + 1, missing, time);
}

void BattleStatistics::setInitData() {
    if (!created()) return;
    curStatData_.reset();
    for (const char* label : {"lbl_battle_win_rate", "lbl_battle_time", "lbl_battle_coin", "lbl_battle_exp",
                              "lbl_battle_equip_drop", "lbl_battle_avg_time"}) {
        ui.label(label).setText(kNoFigure).setColor(UICommon::White);
    }
    ui.label("lbl_lvup").setText("--");
}

}  // namespace game
