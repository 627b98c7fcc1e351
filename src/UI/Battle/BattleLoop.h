#pragma once

#include <deque>
#include <optional>

#include "UI/Battle/FightPlayback.h"
#include "UI/Battle/RestDisplay.h"

namespace game {

/// A fight to ask for.
struct FightRequest {
    FightType type = FightType::Ordinary;
    Int target = 0;  ///< The map, the floor or the other player.
};

/// Asks for a fight, plays it, credits it, rests and asks again, from game entry to logout and whichever screen is in
/// front. Whatever goes wrong ends in a rest, never in a standstill. Other features reach it through `BattleUI`.
class BattleLoop : public UiModule {
public:
    using UiModule::UiModule;

    /// Starts the clock; the first request waits for `startNextBattle`.
    void start();
    void stop();

    /// Does nothing unless the loop is ready for a fight.
    void startNextBattle();
    /// Takes the place of the next ordinary fight, or of the one queued before.
    void queue(const FightRequest& request) { queued_ = request; }
    /// Cuts short whatever is going on and asks for a new fight.
    void resume();
    /// The server has booked such a fight, and the client has not yet credited it.
    bool isPlaying() const { return state_ == State::Playing; }
    /// The server has sold the plain pieces of that quality, and with them any that the fight under way is yet to
    /// bring.
    void onBulkSale(Int star);

    /// Shows what comes with a record besides its fight: a report, the statistics.
    void readExtras(const FightRecord& record);
    /// The figures of the last reply that had any.
    const std::optional<BattleStats>& battleStatisticsData() const { return statistics_; }

private:
    enum class State { Ready, Requesting, Playing, Resting };

    struct Answer {
        FightRequest request;
        Payload reply;
    };

    void tick();
    void guarded(const Callback& step);

    void send(const FightRequest& request);
    bool isAwaited(Int serial) const { return state_ == State::Requesting && serial == serial_; }
    void handleAnswer(const Answer& answer);
    void readAnswer(const Answer& answer);
    void readRecord(const FightRecord& record, const FightRequest& request);

    void playTick();
    void finishFight();

    void doRestAndFight(Int seconds, const std::string& text);
    void restTick();

    State state_ = State::Ready;
    TimerHandle battleTimer_;
    std::optional<FightRequest> queued_;
    Int serial_ = 0;
    /// Fights that the server booked for requests which the loop had given up.
    std::deque<Answer> lateAnswers_;
    std::optional<BattleStats> statistics_;

    FightRequest request_;
    FightRecord record_;
    std::optional<FightPlayback> playback_;
    std::vector<Int> soldDrops_;

    Int waitCount_ = 0;
    Handle<RichText> restLine_;
    RestDisplay restDisplay_;
};

}  // namespace game
