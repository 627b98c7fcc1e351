/*
 * Stages a demon fight whose rewards are already known when it starts. Summoning fetches the
 * rewards, then the list of hits; a timer plays these one by one, and endFight books what was held
 * back. The fighting flag and hit points drive the whole display through showFight, so each change
 * of them is followed by a call to it.
 */
#include <algorithm>
#include <deque>
#include <utility>

#include "Model/EventGames.h"
#include "UI/Dialog/Events/EventDialog.h"
#include "UI/MessageManager.h"

namespace game {
namespace {

constexpr Int kHeaviestUsualHit = 3000;
/// The tint of the demon while it hides.
constexpr Color kLurking{96, 72, 88};
constexpr double kFlinchScale = 0.86;
constexpr double kFlinchSeconds = 0.3;

/// A summon is won at once; the dialog plays the fight, one hit a second, before it books the rewards.
class Activity16 : public EventDialog {
public:
    using EventDialog::EventDialog;
    void onShow() override;

private:
    void wire() override;
    void summon();
    void startFight(const Payload& hits);
    void tick();
    void strike(Int hit);
    void endFight();
    void showFight() const;

    bool fighting_ = false;
    Int hp_ = 0;
    std::deque<Int> hitsToCome_;
    // Filled by the summon reply and held until endFight, so that the bag doesn't reveal the
    // outcome early.
    std::vector<Value> rewardLists_;
};

void Activity16::wire() {
    // A fight outlasts a logout, but its rewards have come with the bag by then.
    rewardLists_.clear();
    showFight();
    onTap("btn_call", [this] { summon(); });
    everySecond([this] { tick(); });
}

void Activity16::onShow() {
    askState("getAct15Info", [this](const Payload& reply) {
        const Value& counters = reply.at(2);
        ui.label("lbl_call_num").setText(fmt::format("Dämonenbeschwörung: {}", counters.at(3).whole()));
        ui.label("lbl_tangguo").setText(std::to_string(counters.at(4).whole()));
        ui.label("lbl_num").setText(
            fmt::format("Beschwören kostet 10 Candies. Du kannst {}+ Rep erhalten.", counters.at(5).whole()));
        showTime(reply.at(3), "lbl_rang_time");
    });
}

// The button stays disabled from the tap until the fight ends or the summon fails, which prevents
// a second summon from replacing rewards not yet booked.
void Activity16::summon() {
    ui["btn_call"].setEnabled(false);
    const auto onSummoned = [this](const Payload& reply) {
        rewardLists_ = {reply.at(2), reply.at(3)};
        onShow();
        // Only the show depends on this command: if it goes unanswered, endFight still books the
        // rewards.
        sendCommand("Act15fuckboss", [this](const Payload& hits) { startFight(hits); }, {},
                    {.onUnanswered = [this] { endFight(); }});
    };
    request("Act15BossReward", onSummoned, {}, [this] { showFight(); });
}

void Activity16::startFight(const Payload& hits) {
    // A fight ends at zero hit points even with hits left over, so the queue may still hold some
    // from the last one.
    hitsToCome_.clear();
    for (const Value& hit : hits.elements()) hitsToCome_.push_back(hit.whole());
    hp_ = kDemonHitPoints;
    fighting_ = true;
    showFight();
}

// The end comes one tick after the last hit, which leaves its result on screen for a second.
// Starting from 10000, hits of 3500, 4000 and 3000 leave 6500, 2500 and 0; the fourth tick ends
// the fight.
void Activity16::tick() {
    if (!fighting_) return;
    if (hp_ == 0 || hitsToCome_.empty()) return endFight();
    strike(hitsToCome_.front());
    hitsToCome_.pop_front();
}

void Activity16::strike(Int hit) {
    // Clamping turns an excessive hit into exactly 0, the value tick tests for.
    hp_ = std::clamp<Int>(hp_ - hit, 0, kLargestWhole);
    showFight();
    ui["img_demon"].setScale(kFlinchScale).run(action::scaleTo(kFlinchSeconds, 1.0, ease::backOut));
    if (hit > kHeaviestUsualHit) {
        get<MessageManager>().showMessageNode(ui["lbl_hp"], "Tödlicher Schlag(*.*)3", kNoticeYellow);
    }
}

void Activity16::endFight() {
    fighting_ = false;
    hp_ = 0;
    showFight();
    // The exchange empties the list before booking, so calling endFight again grants nothing
    // twice.
    for (const Value& rewards : std::exchange(rewardLists_, {})) grantByBag(rewards);
}

void Activity16::showFight() const {
    ui["btn_call"].setEnabled(!fighting_);
    ui["img_demon"].setColor(fighting_ ? UICommon::White : kLurking);
    ui["lbl_hp"].setVisible(!fighting_);
    ui["Img_pbr"].setVisible(fighting_);
    ui.bar("pbr_hp").setPercent(100.0 * static_cast<double>(hp_) / kDemonHitPoints);
    ui.label("lbl_pbr_hp").setText(fmt::format("{}/10000", hp_));
}

}  // namespace

void listDemonFight(Catalog& catalog) {
    addEvent<Activity16>(catalog, "Activity16");
}

}  // namespace game
