/*
 * Builds a widget for each log line and keeps the scroll position steady while lines come and go.
 * Appending notes whether the reader is at the bottom, adds the widget, drops the oldest line
 * above the limit and then scrolls down only for a reader who was there. The widget is assembled
 * in reading order, and the plate behind its lead comes last, once the sizes are known.
 */
#include "UI/Chat/RichTextScroll.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/scene/Input.h"

namespace game {
namespace {

/// On both sides; keeps the lines clear of the scroll thumb.
constexpr double kMargin = 6;
/// A glide need not end on the last fraction of a unit.
constexpr double kBottomTolerance = 1;

constexpr engine::Insets kPlateSlice{14, 14, 14, 14};
constexpr double kPlateOverhang = 3;

constexpr double kMillisecondsPerSecond = 1000;
constexpr Int kLongestVoiceSeconds = 20;
constexpr engine::Size kEmptyBadge{95, 38};
constexpr double kBadgeWidthPerSecond = 5;
constexpr engine::Insets kBadgeSlice{40, 17, 54, 20};
constexpr Vec2 kSpeakerCorner{5, 0};
constexpr Vec2 kLengthInset{20, 5};

engine::NodePtr voiceBadge(engine::Director& director, double milliseconds) {
    // Begun seconds count in full and the badge stops growing at 20: 3200 ms read as 4 and give a
    // width of 115, a full minute gives 195.
    const Int seconds = std::min(ceilingOf(milliseconds / kMillisecondsPerSecond), kLongestVoiceSeconds);
    const double width = kEmptyBadge.width + kBadgeWidthPerSecond * static_cast<double>(seconds);
    const auto badge = director.make<Image>("res/ui/images/img_325_01.png");
    badge->setSlice(kBadgeSlice).setSize({width, kEmptyBadge.height}).setName("voice");
    badge->add<Image>("res/ui/images/img_325_04.png").setAnchor({0, 0}).setPosition(kSpeakerCorner);
    badge->add<Label>(fmt::format("{}'", seconds))
        .setAnchor({1, 0})
        .setPosition({width - kLengthInset.x, kLengthInset.y});
    return badge;
}

void addPlate(RichText& text, engine::Size lead) {
    Image& plate = text.add<Image>("res/ui/skin/inset.png").setSlice(kPlateSlice);
    // The negative order puts the plate behind the text it belongs to. Its size spreads the
    // overhang to both sides.
    plate.setSize({lead.width + 2 * kPlateOverhang, lead.height}).setAnchor({0, 1}).setZOrder(-1);
    plate.setPosition({-kPlateOverhang, text.size().height});
}

engine::NodePtr widgetOf(const LogLine& line, const Node& view) {
    engine::Director& director = view.director();
    const auto text = director.make<RichText>(view.size().width - 2 * kMargin, line.lead);
    // Measured before the icon and the runs are appended, so that the plate covers the lead alone.
    engine::Size lead = text->textSize();
    if (!line.icon.empty()) text->appendWidget(director.make<Image>(line.icon));
    text->append(line.runs);
    if (line.voiceMilliseconds > 0) {
        text->appendWidget(voiceBadge(director, line.voiceMilliseconds));
        // With a badge in the text, the plate takes the height of the whole text instead of that
        // of the lead.
        lead.height = text->size().height;
    }
    if (!line.lead.empty()) addPlate(*text, lead);
    return text;
}

}  // namespace

void RichTextScroll::appendText(const LogLine& line) {
    // Must be read before the new line is added, since that line changes the range and the reader
    // would no longer seem to be at the bottom.
    const bool following = view_->scrolled() >= view_->range() - kBottomTolerance;
    view_->addChild(widgetOf(line, *view_));
    // Each call adds one line, so dropping one is enough to hold the limit.
    if (view_->children().size() > kMostLines) dropOldest();
    if (following) view_->scrollToBottom();
}

void RichTextScroll::dropOldest() {
    // The distance to the bottom is kept, not the offset. At 400 of 1000 it is 600; if the range
    // falls to 980, the view goes to 380 and the same lines stay in sight.
    const double fromBottom = view_->range() - view_->scrolled();
    view_->children().front()->remove();
    view_->scrollTo(view_->range() - fromBottom);
}

bool RichTextScroll::showsLineAt(Vec2 point) const {
    const Vec2 inWindow = view_->toWindow(point);
    // The hit must be the list view itself, so anything in front that takes the touch rules the
    // line out.
    if (view_->director().input().hitTest(inWindow) != view_.get()) return false;
    return std::ranges::any_of(view_->children(), [inWindow](const engine::NodePtr& line) {
        const engine::Rect box = line->windowBox();
        // Only the height counts, so a tap beside a short line is a tap on it.
        return inWindow.y >= box.y && inWindow.y <= box.top();
    });
}

}  // namespace game
