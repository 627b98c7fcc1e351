/*
 * Shows a guide page in a dialog that takes its height from the text. `onShow` sets the title,
 * lays out the text and measures it, and only then can `fitTo` size the panels around it.
 */
#include "UI/Dialog/Shell/Guide.h"

#include "Model/Guides.h"
#include "Model/PageText.h"
#include "Model/User.h"
#include "UI/Common/Widgets.h"
#include "engine/Resources.h"

namespace game {
namespace {

// By how much each part is higher than the text.
constexpr double kMessageExtra = 10;
constexpr double kGroundExtra = 26;
constexpr double kFrameExtra = 205;
constexpr double kTitleAboveText = 200;

std::string getGuideTitleByType(std::string_view key) {
    const GuideRow* guide = findGuide(key);
    return std::string(guide ? guide->title : kGeneralGuideTitle);
}

void setHeight(Node& widget, double height) {
    widget.setSize({widget.size().width, height});
}

}  // namespace

void Guide::create() {
    load("res/ui/guide.json");
    closeOnTap({"btn_close"});
}

void Guide::onShow(std::string_view key) {
    ui.label("lbl_title").setText(getGuideTitleByType(key));
    RichText& text = showText(ui["pnl_message"], getGuideTextByType(key));
    fitTo(text.size().height);
    // Half of the extra height lies above the text: at a height of 300 the panel is 310 and the
    // text is placed at 305.
    text.setPosition({0, text.size().height + kMessageExtra / 2});
}

// An unknown key reads the general page. The boss guide has a page for each step stored for the
// user: with two pages, steps 0 and 1 have their own, while -1 or 2 falls back to the general one.
TextRuns Guide::getGuideTextByType(std::string_view key) const {
    std::string page(findGuide(key) ? key : "general");
    if (key == kBossGuide) {
        const Int step = user().guide[page];
        page = step >= 0 && step < guidePages(key) ? numbered(key, step) : "general";
    }
    return readGuidePage(get<engine::Resources>().read(fmt::format("res/text/guide/{}.txt", page)));
}

void Guide::fitTo(double textHeight) {
    setHeight(ui["pnl_message"], textHeight + kMessageExtra);
    setHeight(ui["Panel_5"], textHeight + kGroundExtra);
    setHeight(ui["Panel_3_0"], textHeight + kFrameExtra);
    ui["Image_4"].setPosition({ui["Panel_3_0"].size().width / 2, textHeight + kTitleAboveText});
}

}  // namespace game
