/*
 * Runs the cycle of fights as a state machine on a one-second timer. startNextBattle goes from
 * Ready to Requesting, and handleAnswer goes on to Playing for a fight or to Resting for other
 * answers; restTick counts down and calls startNextBattle again. Replies are matched by serial_,
 * and successful ones for a request that was given up wait in lateAnswers_ and are used before a
 * new request goes out. start must come first, as an empty battleTimer_ blocks both
 * startNextBattle and resume.
 */
#include "UI/Battle/BattleLoop.h"

#include <algorithm>

#include "Model/BagRules.h"
#include "Model/BattleLines.h"
#include "UI/Bag/BagUI.h"
#include "UI/Battle/BattleOffline.h"
#include "UI/Battle/BattleStatistics.h"
#include "UI/Battle/BattleUI.h"
#include "UI/Battle/FightFinish.h"
#include "UI/Battle/Map.h"
#include "UI/MainUI.h"
#include "base/ErrorTrap.h"

namespace game {
namespace {

constexpr double kTickSeconds = 1;

constexpr Int kStatusRefused = 0;
constexpr Int kStatusFight = 1;
constexpr Int kStatusWait = 2;

constexpr Int kShortestRest = 3;
constexpr Int kRestAfterReport = 5;
constexpr Int kRestAfterRefusal = 10;
constexpr Int kRestAfterFailure = 30;
constexpr const char* kNetworkFailure = "Netzwerkfehler...";
constexpr const char* kFightFailure = "Ein Fehler ist während des Kampfes aufgetreten. Bitte gedulde Dich...";

constexpr double kWinRateForHint = 95;

struct FightKind {
    FightType type;
    const char* command;
    const char* emblem;
    const char* badge;
    const char* restText;
};

// kindOf relies on finding a row, so each FightType that a request can carry needs one here.
constexpr FightKind kFightKinds[] = {
    {FightType::Ordinary, "pve", "res/ui/images/img_131_01.png", nullptr, "Erholung und Suche nach Gegner..."},
    {FightType::Arena, "pvp", "res/ui/images/img_131_03.png", "res/ui/images/img_202.png",
     "Erholung und Suche nach Arenakampf..."},
    {FightType::Boss, "pvb", "res/ui/images/img_131_02.png", "res/ui/images/img_194.png",
     "Erholung und Suche nach Bosskampf..."},
    {FightType::Tower, "pvt", "res/ui/images/img_131_02.png", "res/ui/images/img_194.png",
     "Erholung und Suche nach Himmelsturm..."},
    {FightType::Friend, "pvpFriend", "res/ui/images/img_131_03.png", "res/ui/images/img_202.png", "Offen..."}};

/// No request stands for an ordinary fight.
const FightKind& kindOf(const std::optional<FightRequest>& request) {
    return *std::ranges::find(kFightKinds, request.value_or(FightRequest{}).type, &FightKind::type);
}

TextRun countdown(Int seconds) {
    return {.text = fmt::format("({})", seconds), .color = kCounterColor};
}

}  // namespace

void BattleLoop::start() {
    // Drops the timer of an earlier start, so that two never tick at once, and clears what the
    // last session left.
    stop();
    restDisplay_ = RestDisplay(get<BattleUI>().ui);
    battleTimer_ = get<Scheduler>().scheduleGlobal([this] { guarded([this] { tick(); }); }, kTickSeconds);
}

void BattleLoop::stop() {
    // An empty battleTimer_ marks the loop as stopped. serial_ is not reset, so a reply from
    // before the stop cannot match a later request.
    get<Scheduler>().unscheduleGlobal(std::exchange(battleTimer_, {}));
    state_ = State::Ready;
    queued_.reset();
    lateAnswers_.clear();
    statistics_.reset();
    playback_.reset();
}

void BattleLoop::tick() {
    if (state_ == State::Playing) {
        playTick();
    } else if (state_ == State::Resting) {
        restTick();
    }
}

void BattleLoop::guarded(const Callback& step) {
    if (!get<ErrorTrap>().run(step, false)) doRestAndFight(kRestAfterFailure, kFightFailure);
}

void BattleLoop::resume() {
    if (!battleTimer_) return;
    // A fight under way is credited at once instead of being played out. The trap keeps a failure
    // here from blocking the new request below.
    if (state_ == State::Playing) get<ErrorTrap>().run([this] { finishFight(); }, false);
    restDisplay_.clear();
    get<BattleUI>().appendText({RTE("Willkommen zurück")});
    // This also gives up a pending request; its reply then carries an old serial and can only join
    // lateAnswers_.
    state_ = State::Ready;
    startNextBattle();
}

void BattleLoop::startNextBattle() {
    if (!battleTimer_ || state_ != State::Ready) return;
    state_ = State::Requesting;
    ++serial_;
    if (lateAnswers_.empty()) {
        get<BattleUI>().ui["lbl_state"].setVisible(false);
        return send(std::exchange(queued_, {}).value_or(FightRequest{.target = get<Map>().mapid}));
    }
    // A fight already booked goes first, and queued_ keeps its request for a later turn.
    const Answer late = lateAnswers_.front();
    lateAnswers_.pop_front();
    get<BattleUI>().ui.image("img_VS").setImage(kindOf(late.request).emblem);
    handleAnswer(late);
}

void BattleLoop::send(const FightRequest& request) {
    // If request 7 is out and resume has moved on to 8, reply 7 is no longer awaited. A successful
    // one is kept, as it brings a fight that is still to be played; a failed one is dropped.
    const auto onReply = [this, request, serial = serial_](const Payload& reply) {
        if (isAwaited(serial)) {
            handleAnswer({request, reply});
        } else if (succeeded(reply)) {
            lateAnswers_.push_back({request, reply});
        }
    };
    const auto onFailure = [this, serial = serial_](const auto&...) {
        if (isAwaited(serial)) doRestAndFight(kRestAfterFailure, kNetworkFailure);
    };
    get<BattleUI>().ui.image("img_VS").setImage(kindOf(request).emblem);
    sendCommand(kindOf(request).command, onReply, {request.target},
                {.onError = onFailure, .noLoading = true, .onUnanswered = onFailure});
}

void BattleLoop::handleAnswer(const Answer& answer) {
    if (!get<ErrorTrap>().run([&] { readAnswer(answer); })) {
        toast("Kampffehler");
        doRestAndFight(kRestAfterFailure, kFightFailure);
    } else if (state_ == State::Requesting) {
        doRestAndFight(kRestAfterFailure, kNetworkFailure);
    }
}

void BattleLoop::readAnswer(const Answer& answer) {
    // Item 1 is the status and decides how item 2 is read: as text for a refusal, as seconds for a
    // wait, as a record for a fight.
    const Value& content = answer.reply.at(2);
    switch (answer.reply.at(1).whole()) {
        case kStatusRefused: return doRestAndFight(kRestAfterRefusal, content.text() + ", ruh dich aus…");
        case kStatusWait: return doRestAndFight(content.whole(), "Offen...");
        case kStatusFight: return readRecord(FightRecord::from(content), answer.request);
        default: return;
    }
}

void BattleLoop::readRecord(const FightRecord& record, const FightRequest& request) {
    if (!record.isReport()) {
        request_ = request;
        record_ = record;
        soldDrops_.clear();
        // playTick dereferences playback_, so it is filled before the state turns to Playing.
        playback_.emplace(context(), record);
        state_ = State::Playing;
    }
    readExtras(record);
    if (record.type == FightType::Offline) doRestAndFight(kRestAfterReport, "Auf nächsten Kampf vorbereiten...");
}

void BattleLoop::readExtras(const FightRecord& record) {
    if (record.isReport()) get<BattleOffline>().show(record);
    if (!record.stat) return;
    statistics_ = record.stat;
    get<MainUI>().setBattleRate(record.stat->winRate);
    get<BattleStatistics>().setBattleStaticData(*record.stat);
    if (record.stat->winRate >= kWinRateForHint) get<BattleUI>().showBattleTips(BattleTip::WinRate);
}

void BattleLoop::playTick() {
    playback_->playTick();
    if (!playback_->finished()) return;
    // The rest fills what is left of battletime, but lasts at least 3 seconds: 20 with a play
    // count of 12 gives 9, while 10 with 12 gives -1 and so 3. It is worked out before finishFight
    // drops the playback.
    const Int seconds = std::max(record_.battletime - playback_->playCount() + 1, kShortestRest);
    finishFight();
    doRestAndFight(seconds, kindOf(queued_).restText);
}

void BattleLoop::finishFight() {
    playback_.reset();
    get<FightFinish>().finish(record_, request_.target);
    for (const Int eid : soldDrops_) get<BagUI>().removeEquipFromBag(eid);
}

void BattleLoop::onBulkSale(Int star) {
    if (!isPlaying()) return;
    for (const EquipDrop& drop : record_.log.spoils.drops) {
        // The spoils are credited only when the fight ends, so the ids are noted here and
        // finishFight removes the pieces afterwards.
        if (drop.kept && drop.kept->star == star && isSoldInBulk(*drop.kept)) soldDrops_.push_back(drop.kept->eid);
    }
}

void BattleLoop::doRestAndFight(Int seconds, const std::string& text) {
    state_ = State::Resting;
    waitCount_ = seconds;
    restDisplay_.clear();
    // The countdown is run 1 of this line, and restTick replaces it by that index.
    restLine_ = get<BattleUI>().appendText({RTE(text), countdown(seconds)});
}

void BattleLoop::restTick() {
    // The value before the decrement counts: a rest of 3 shows 3, 2, 1 and 0 on four ticks and
    // asks for the next fight on the fourth. Zero or less ends the rest on the first tick.
    const Int secondsLeft = waitCount_--;
    // Enough other lines may have pushed the rest line out.
    if (restLine_) restLine_->replaceRun(1, countdown(secondsLeft));
    restDisplay_.show(secondsLeft, kindOf(queued_).badge);
    if (secondsLeft > 0) return;
    state_ = State::Ready;
    startNextBattle();
}

}  // namespace game
