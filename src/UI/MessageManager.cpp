/*
 * Puts short messages over the current scene in two forms: stacked toasts, and labels that float
 * up from a widget. Both are made by the same helper, and both remove themselves when their
 * actions end. Only toasts are tracked, through handles that may have gone empty, and each new one
 * moves the whole stack. Batches of messages, such as the property changes after an equipment
 * swap, clear the stack and then appear one step apart.
 */
#include "UI/MessageManager.h"

#include <algorithm>
#include <cmath>

#include "Model/ConfigData.h"
#include "Model/PropTable.h"
#include "Model/Properties.h"
#include "UI/GameArea.h"
#include "engine/scene/Director.h"

namespace game {
namespace {

constexpr double kToastFont = 35;
constexpr double kOutline = 3;
/// A longer toast shrinks into this box instead of running out of the window.
constexpr engine::Size kLargestToast{624, 44};
constexpr double kToastSpacing = 40;
constexpr double kToastsInBand = 10;
constexpr double kEnterSeconds = 0.1;
constexpr double kStaySeconds = 3;
constexpr double kFadeSeconds = 0.5;
constexpr int kRestackTag = 1;

constexpr double kEquipChangeStep = 0.1;
constexpr double kFloatSeconds = 1;
constexpr Vec2 kFloatRise{0, 80};

/// Keeps a toast readable over a busy screen.
void addBacking(Label& toast) {
    constexpr double kMargin = 8;
    constexpr engine::Insets kSlice{12, 12, 12, 12};
    Image& plate = toast.add<Image>("res/ui/skin/plate.png").setSlice(kSlice);
    // A label 200 wide gets a plate 216 wide and one stacking row high. The negative z-order puts
    // it behind the text.
    plate.setSize({toast.size().width + 2 * kMargin, kToastSpacing}).setPosition(toast.size().centre()).setZOrder(-1);
}

}  // namespace

Label& MessageManager::addLabel(const std::string& text, Color color, double fontSize) const {
    Label& label = director().scene().add<Label>(text, fontSize).setColor(color).setOutline(kOutline);
    // A label within the width limit keeps its own size.
    if (label.size().width > kLargestToast.width) label.setSize(kLargestToast);
    addOnLayer(director().scene(), label, layer::kToast);
    return label;
}

void MessageManager::show(const std::string& text, Color color) {
    // Has to run before `restack`, which dereferences every handle without a test.
    std::erase_if(messageList_, [](const Handle<Label>& toast) { return !toast || !toast->running(); });
    const engine::Size window = director().windowSize();
    Label& toast = addLabel(text, color, kToastFont);
    // Starts one row below the place of the last toast, or in the centre if there is none;
    // `restack` then moves it to its final row.
    toast.setName("toast").setPosition(messageList_.empty() ? window.centre() : lastPos_ - Vec2{0, kToastSpacing});
    // Text of no width would make the scale below divide by zero. Otherwise the toast starts as
    // wide as the window and shrinks: 640 over 320 starts it at a scale of 2.
    if (toast.size().width > 0) {
        addBacking(toast);
        toast.setScale({window.width / toast.size().width, 1});
    }
    toast.run(action::sequence({action::scaleTo(kEnterSeconds, 1), action::delay(kStaySeconds),
                                action::fadeOut(kFadeSeconds), action::removeSelf()}));
    messageList_.emplace_back(toast);
    restack();
}

/// The newest ten are centred on the window, the newest lowest; older ones go on upward.
void MessageManager::restack() {
    const auto count = static_cast<double>(messageList_.size());
    // Three toasts put the newest 40 below the centre, and the rows come out at +40, 0 and -40.
    // With twelve, the count is capped at ten, so the newest stays 180 below and the oldest ends
    // up 260 above.
    lastPos_ = director().windowSize().centre() - Vec2{0, (std::min(count, kToastsInBand) - 1) / 2 * kToastSpacing};
    Vec2 place = lastPos_ + Vec2{0, count * kToastSpacing};
    for (const Handle<Label>& toast : messageList_) {
        place.y -= kToastSpacing;
        // Ends a move still under way from the last restacking, so that two moves do not compete.
        // The tag spares the toast's fade and removal.
        toast->stopAction(kRestackTag);
        toast->run(action::moveTo(kEnterSeconds, place), kRestackTag);
    }
}

void MessageManager::showMessageDelay(const std::vector<ToastEntry>& entries, double stepSeconds) {
    purgeMessages();
    double steps = 0;
    // The step is counted up first, so the first message appears after one step and not at once.
    for (const ToastEntry& entry : entries)
        after(++steps * stepSeconds, [this, entry] { show(entry.message, entry.color); });
}

void MessageManager::showEquipChange(const PropTable& before, const PropTable& now) {
    std::vector<ToastEntry> entries;
    for (const auto& [property, row] : tables().cfg_equip_prop) {
        const double change = now[property] - before[property];
        // Only properties that differ are reported, in green for a gain and in red for a loss.
        if (change == 0) continue;
        entries.push_back({getPropStr(tables(), property, static_cast<double>(ceilingOf(change))),
                           change > 0 ? UICommon::Green : UICommon::Red});
    }
    showMessageDelay(entries, kEquipChangeStep);
}

void MessageManager::showMessageNode(const Node& widget, const std::string& text, Color color, double fontSize,
                                     double heightAbove) {
    // The widget's anchor is a fraction of its size: 0.5 and 0.5 on 100 by 60 give the local point
    // 50, 30. It is converted to window coordinates because the label hangs on the scene, not on
    // the widget.
    const Vec2 anchor{widget.anchor().x * widget.size().width, widget.anchor().y * widget.size().height};
    Node& label =
        addLabel(text, color, fontSize).setName("floating").setPosition(widget.toWindow(anchor) + Vec2{0, heightAbove});
    label.run(action::moveBy(kFloatSeconds, kFloatRise));
    // Runs alongside the rise: half a second of waiting and half a second of fading end together
    // with the one-second move, and then the label is removed.
    label.run(action::sequence(
        {action::delay(kFloatSeconds - kFadeSeconds), action::fadeOut(kFadeSeconds), action::removeSelf()}));
}

void MessageManager::purgeMessages() {
    // The member is emptied before the first removal, and toasts that are already gone are
    // skipped.
    for (const Handle<Label>& toast : std::exchange(messageList_, {})) {
        if (toast) toast->remove();
    }
}

std::vector<std::string> MessageManager::toasts() const {
    std::vector<std::string> texts;
    for (const Handle<Label>& toast : messageList_) {
        // Finished toasts stay in the list until the next `show` or purge, so they are filtered
        // out here.
        if (toast && toast->running()) texts.push_back(toast->text());
    }
    return texts;
}

}  // namespace game
