/*
 * Plays broadcasts one after another in a banner at the top of the window. A text joins the queue
 * and stays at its front while it shows. When its time is up or the player taps it, the banner
 * goes, the front entry is popped and the next one gets a new banner. The queue and the banner
 * handle must therefore change together: a banner is up exactly while the queue holds an entry.
 */
#include "UI/BroadcastBanner.h"

#include <algorithm>

#include "UI/GameArea.h"
#include "engine/scene/Director.h"

namespace game {
namespace {

constexpr double kWidth = 640;
constexpr double kBelowTop = 75;
constexpr double kTextCentre = 41;
constexpr int kOrder = 40;
/// A flood of broadcasts would otherwise queue up for hours.
constexpr std::size_t kLongestQueue = 100;

constexpr double kShortestStay = 5;
constexpr double kFadeSeconds = 0.5;
constexpr double kSlideSpeed = 30;
constexpr double kWaitAroundSlide = 1;
constexpr double kShortestSlide = 3.5;

}  // namespace

void BroadcastBanner::showSystemBroadcast(const TextRuns& runs) {
    if (!get<GameArea>().gameRoot || systemBroadcastList_.size() >= kLongestQueue) return;
    systemBroadcastList_.push_back(runs);
    // Size 1 means that nothing was showing. Later texts wait until end reaches them.
    if (systemBroadcastList_.size() == 1) showFirst();
}

void BroadcastBanner::clear() {
    systemBroadcastList_.clear();
    // The handle is emptied before the node goes, so a late call of end no longer matches.
    if (const Handle<> banner = std::exchange(banner_, {})) banner->remove();
}

void BroadcastBanner::showFirst() {
    Node& banner = get<GameArea>().gameRoot->add<Image>("res/ui/images/img_241.png").setName("banner");
    banner.setAnchor({0, 0})
        .setPosition({0, director().windowSize().height - kBelowTop})
        .setZOrder(kOrder)
        .setClips(true);
    banner_ = banner;

    RichText& text = banner.add<RichText>(0, systemBroadcastList_.front());
    // A text 1000 wide overflows by 360, slides for 12 s and stays 14 s. One 700 wide would need 2
    // s, so it moves for 3.5 s and stays 5 s. One 500 wide is centred at x 70 and stands still.
    const double overflow = text.size().width - kWidth;
    const double slide = overflow / kSlideSpeed;
    text.setPosition({std::max(0.0, -overflow / 2), kTextCentre + text.size().height / 2});
    if (overflow > 0) {
        text.run(action::sequence(
            {action::delay(kWaitAroundSlide), action::moveBy(std::max(kShortestSlide, slide), {-overflow, 0})}));
    }

    const auto endIt = [this, shown = banner_] { end(shown); };
    banner.run(action::sequence({action::delay(std::max(kShortestStay, slide + 2 * kWaitAroundSlide)),
                                 action::fadeOut(kFadeSeconds), action::call(endIt)}));
    onTap(banner, [this, endIt] {
        // Stops a second tap. The end itself is put off, so that the banner is not removed inside
        // its own tap handler.
        banner_->setTouchable(false);
        after(0, endIt);
    });
}

void BroadcastBanner::end(const Handle<>& banner) {
    // The tap and the fade can both end a banner. Only the first may pop, or a waiting text would
    // be lost.
    if (!banner || banner.get() != banner_.get()) return;
    std::exchange(banner_, {})->remove();
    systemBroadcastList_.pop_front();
    if (!systemBroadcastList_.empty()) showFirst();
}

}  // namespace game
