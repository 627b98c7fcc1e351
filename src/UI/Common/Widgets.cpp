/*
 * Helpers that pages use to fill and restyle widgets: labels, rich texts in plain or scrolling
 * panels, tab looks and timers. The text functions build on each other: showCentredText moves what
 * showText has placed, and showText sizes a scroll view through fitToText.
 */
#include "UI/Common/Widgets.h"

#include <algorithm>

#include "base/Log.h"

namespace game {
namespace {

/// Keeps a scrolled text clear of the scroll thumb.
constexpr double kThumbRoom = 8;
constexpr int kDimmestBrightText = 140;
constexpr Color kUnselectedTabTitle{214, 196, 160};

}  // namespace

void UICommon::setVisible(Node& widget, bool shown) {
    widget.setVisible(shown).setTouchable(shown);
}

void UICommon::loadExternalTexture(Image& image, const std::string& path) {
    if (!path.empty() && !image.trySetImage(path)) cclog("Texture file {} does not exist", path);
}

Label& UICommon::createLabel(Node& parent, const std::string& text, double fontSize, double outline) {
    return parent.add<Label>(text, fontSize).setOutline(outline);
}

RichText& UICommon::createRichText(Node& parent, const TextRuns& runs) {
    RichText& text = parent.add<RichText>(parent.size().width, runs);
    text.setPosition({0, parent.size().height});
    return text;
}

// Clears the panel first, so a text returned by an earlier call for the same panel must not be
// used again.
RichText& showText(Node& panel, const TextRuns& runs) {
    panel.removeChildren();
    auto* view = dynamic_cast<ScrollView*>(&panel);
    if (!view) return UICommon::createRichText(panel, runs);
    RichText& text = view->add<RichText>(view->size().width - kThumbRoom, runs);
    fitToText(*view, text);
    view->scrollToTop();
    return text;
}

RichText& showCentredText(Node& panel, const TextRuns& runs) {
    RichText& text = showText(panel, runs);
    const Vec2 spare = panel.size().centre() - text.textSize().centre();
    // Moving down lowers y. In a panel 100 high a text of 40 moves down 30; one of 140 would give
    // -20, which the maximum turns into 0 so that its beginning stays at the top.
    text.setPosition(text.position() + Vec2{spare.x, -std::max(0.0, spare.y)});
    return text;
}

void fitToText(ScrollView& view, RichText& text) {
    view.setContentLength(text.size().height);
    text.setPosition({0, view.contentLength()});
}

void chooseGround(Image& panel, const TextRuns& runs) {
    Int darkLead = 0;
    for (const TextRun& run : runs) {
        // The strongest channel decides, so a pure red of 200 counts as bright and a grey of 139
        // as dark.
        const bool dark = std::max({run.color.r, run.color.g, run.color.b}) < kDimmestBrightText;
        const Int letters = std::ssize(run.text) - std::ranges::count(run.text, '\n');
        // Letters vote by colour: 30 dark against 12 bright leave 18 and choose parchment. A tie
        // or an empty text gives the inset.
        darkLead += dark ? letters : -letters;
    }
    panel.setImage(darkLead > 0 ? "res/ui/skin/parchment.png" : "res/ui/skin/inset.png");
}

void setTabSelected(Button& tab, bool selected) {
    tab.setImage(selected ? "res/ui/button/btn_105.png" : "res/ui/button/btn_106.png");
    tab.setTitleColor(selected ? engine::kWhite : kUnselectedTabTitle);
}

// The delay comes first, so the first call is one interval away.
void scheduleNode(Node& node, std::function<void()> callback, double interval) {
    node.run(action::forever(action::sequence({action::delay(interval), action::call(std::move(callback))})));
}

}  // namespace game
