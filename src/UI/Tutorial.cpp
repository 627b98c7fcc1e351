/*
 * Works on two maps: the number of viewed pages per guide, kept with the user, and the controls
 * registered per icon key. Server data or a level change arms a guide by putting an icon child on
 * its control; a tap consumes the icon and opens the page. The presence of that child is the armed
 * state, so following a control without an icon does nothing.
 */
#include "UI/Tutorial.h"

#include <algorithm>

#include "Model/Guides.h"
#include "Model/User.h"
#include "UI/Common/Animations.h"
#include "UI/Dialog/Shell/Guide.h"

namespace game {
namespace {

constexpr int kIconTag = 7777;
/// From the control's top right corner.
constexpr Vec2 kIconInset{14, 14};
constexpr int kIconOrder = 10;

/// Whether the control carried an icon.
bool takeIcon(Node& control) {
    const bool carried = control.childByTag(kIconTag) != nullptr;
    control.removeChildByTag(kIconTag);
    return carried;
}

void placeIcon(Node& control) {
    // Clears an earlier icon first, so arming a control twice still leaves one icon.
    takeIcon(control);
    Node& icon = control.add<Image>("res/ui/icon/icon_26.png").setTag(kIconTag).setZOrder(kIconOrder);
    addNewSparkle(icon.setPosition(Vec2{control.size().width, control.size().height} - kIconInset));
}

}  // namespace

void Tutorial::attach(std::string_view iconKey, Node& control) {
    controls_.insert_or_assign(std::string(iconKey), control);
}

bool Tutorial::follow(std::string_view key) {
    Node* control = controlOf(key);
    return control && followOn(*control, key);
}

void Tutorial::removeGuideIcon(std::string_view iconKey) {
    if (Node* control = controlOf(iconKey)) takeIcon(*control);
}

void Tutorial::hintOn(Node& control, std::string_view key, bool wanted) {
    takeIcon(control);
    if (wanted && isUnseen(key)) placeIcon(control);
}

bool Tutorial::followOn(Node& control, std::string_view key) {
    if (!takeIcon(control)) return false;
    showGuide(key);
    return true;
}

void Tutorial::loadGuide() {
    sendCommand("getGuideInfo", [this](const Payload& reply) {
        if (!succeeded(reply)) return;
        for (const auto& [key, seen] : reply.at(2).members()) {
            // Stored before arming, since setGuide skips a guide that has no count. Event guides
            // get their count but no icon here.
            user().guide[key] = seen.whole();
            const GuideRow* guide = findGuide(key);
            if (guide && guide->trigger != GuideTrigger::Event) setGuide(key);
        }
    });
}

void Tutorial::onPlayerInfo(Int levelBefore) {
    for (const GuideRow& guide : kGuides) {
        // This tests the old level and setGuide the new one: a guide of level 10 is armed by going
        // from 9 to 11, but not from 10 to 11.
        const bool justReached = guide.trigger == GuideTrigger::LevelReached && levelBefore < guide.level;
        if (justReached || guide.trigger == GuideTrigger::EveryPlayerInfo) setGuide(guide.key);
    }
}

void Tutorial::setGuide(std::string_view key) {
    const GuideRow* guide = findGuide(key);
    if (!guide || !isUnseen(key) || user().ulv < guide->level) return;
    if (key == kBossGuide) return armBossStep();
    setGuideIcon(key);
    setGuideIcon(guide->secondIcon);
}

void Tutorial::armBossStep() {
    // setGuide has already found the entry through isUnseen, so the iterator is valid. A negative
    // count is raised to 0 and selects the first step.
    const BossStep& step = kBossSteps[std::max<Int>(user().guide.find(kBossGuide)->second, 0)];
    if (user().ulv < step.level) return;
    for (const std::string_view icon : step.icons) setGuideIcon(icon);
    showGuide(kBossGuide);
}

void Tutorial::showGuide(std::string_view key) {
    const GuideRow* guide = findGuide(key);
    if (!isUnseen(key) || (guide && guide->trigger == GuideTrigger::LevelReached && user().ulv < guide->level)) return;
    // Owns a copy of the key, whose characters may be gone when the reply arrives. With 3 pages, a
    // count of 2 becomes 3 and a count of 3 stays there.
    const auto record = [this, key = std::string(key)](const Payload& reply) {
        if (succeeded(reply)) user().guide[key] = std::min(user().guide[key] + 1, guidePages(key));
    };
    sendCommand("viewGuide", record, {key});
    showDialog<Guide>(key);
}

bool Tutorial::isUnseen(std::string_view key) const {
    const auto seen = user().guide.find(key);
    // A guide without an entry counts as seen, so it cannot be armed until a count is stored.
    return seen != user().guide.end() && seen->second < guidePages(key);
}

void Tutorial::setGuideIcon(std::string_view iconKey) {
    if (Node* control = controlOf(iconKey)) placeIcon(*control);
}

Node* Tutorial::controlOf(std::string_view iconKey) const {
    const auto found = controls_.find(iconKey);
    return found == controls_.end() ? nullptr : found->second.get();
}

}  // namespace game
