#pragma once

#include "UI/UiModule.h"

namespace game {

struct FightRecord;

/// Challenging and sweeping the guardians of the maps, and paying for it with challenges, tickets or gems.
class MapBosses : public UiModule {
public:
    using UiModule::UiModule;

    /// A VIP need not fight a beaten guardian again.
    bool canSweep(Int mapid) const;
    /// Sweeps the guardian if that is possible, and queues the fight otherwise.
    void challenge(Int mapid) const;
    /// Asks whether to buy one more challenge.
    void offerChallenge() const;

private:
    void offerTicket(Int mapid) const;
    void useTicket(Int mapid) const;
    void finishSweep(const FightRecord& record) const;
    void changeChallenges(Int by) const;
};

}  // namespace game
