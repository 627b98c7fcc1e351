/*
 * Shows a row for each buff it is given, or a label when there are none. The list is a snapshot:
 * `setItemInfo` works out the remaining time once as it builds the row, and nothing here counts it
 * down afterwards.
 */
#include "UI/Dialog/Shell/Buff.h"

#include "Model/ConfigData.h"
#include "Model/ServerClock.h"
#include "Model/TimeFormats.h"
#include "UI/Common/Widgets.h"

namespace game {
namespace {

constexpr double kTextSize = 20;
// Buff values come in hundredths of a percent, so 1500 is shown as +15%.
constexpr double kHundredthsPerPercent = 100;

}  // namespace

void showBuffIcon(Image& icon, const BuffRecord& buff) {
    // The general picture is set first, so it is what remains if the named one does not replace
    // it.
    UICommon::loadExternalTexture(icon.setImage("res/ui/glyph/sparkles.png"), buff.imgs);
}

void Buff::create() {
    load("res/ui/buff.json");
    closeOnTap({"btn_close", "btn_close1"});
}

void Buff::onShow(const std::vector<BuffRecord>& buffs) {
    ui["lbl_empty"].setVisible(buffs.empty());
    fillList(ui.list("buff_list"), "res/ui/buff_item.json", buffs,
             [this](const View& row, const BuffRecord& buff) { setItemInfo(row, buff); });
}

void Buff::setItemInfo(const View& row, const BuffRecord& buff) const {
    TextRuns runs;
    if (buff.isSetBonus()) runs.push_back(RTE("(Set)", kTextSize, UICommon::OrangeE));
    runs.push_back(RTE(buff.name + "-", kTextSize, UICommon::PurpleE));
    runs.push_back(RTE(tables().cfg_equip_prop.orBlank(buff.bpvalue).name, kTextSize, UICommon::GreenE));
    runs.push_back(
        RTE(fmt::format("+{}%", wholePart(buff.bvalue / kHundredthsPerPercent)), kTextSize, UICommon::GreenE));
    showText(row["pnl_info"], runs);
    showBuffIcon(row.image("img_icon"), buff);
    // `endts` is converted before subtracting, so the difference is taken in floating point and
    // may be negative for a buff that has run out.
    const double secondsLeft = static_cast<double>(buff.endts) - get<ServerClock>().now();
    row.label("lbl_time").setText("Verbleibende Zeit: " + timeFormatMin(secondsLeft)).setColor(UICommon::BlueE);
}

}  // namespace game
