/*
 * Shows the league's notice at once and then fetches the log, whose rows are filled in when the
 * reply arrives.
 */
#include "UI/Dialog/League/InfluenceInfo.h"

#include "UI/Common/Widgets.h"

namespace game {
namespace {

constexpr double kFontSize = 25;
constexpr Color kTimeColor{255, 255, 0};

/// The row becomes as high as its text.
void showEntry(const View& row, const GroupLogEntry& entry) {
    Node& panel = row["pnl_log"];
    RichText& text = showText(
        panel, {RTE(entry.log + "\t", kFontSize, UICommon::White), RTE(entry.ts + "\n", kFontSize, kTimeColor)});
    // The height comes from the text that showText has just built, so sizing and placing have to
    // follow it. The width stays as the layout has it.
    panel.setSize({panel.size().width, text.size().height});
    text.setPosition({0, text.size().height});
}

}  // namespace

void InfluenceInfo::create() {
    load("res/ui/Influence_Info.json");
    closeOnTap({"btn_close", "btn_close_1"});
}

void InfluenceInfo::onShow(const GroupInfo& league) {
    showText(ui["pnl_notice"], {RTE(league.notice + "\n", kFontSize, UICommon::White)});
    sendCommand("getGroupLog", onSuccess([this](const Payload& reply) {
                    fillList(ui.list("list_text"), "res/ui/InInfluence_log_item.json",
                             reply.at(2).records<GroupLogEntry>(), showEntry);
                }));
}

}  // namespace game
