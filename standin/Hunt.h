#pragma once

#include "standin/Loot.h"
#include "standin/Monsters.h"

namespace standin {

/// The caller's fights on one map. Each method books what it returns.
class Hunt {
public:
    /// Refuses a map that the character has not reached.
    Hunt(Call& call, Int mid);

    /// The record of one ordinary fight.
    Value fightPack();
    /// The record of a fight against the map's boss. Beating the newest map's boss opens the next map.
    Value fightGuardian();
    /// The same for a boss that was beaten before and falls without a fight.
    Value sweepGuardian();
    /// The record of type "rework" or "pvequick" that sums up so many seconds of fights.
    Value report(std::string_view type, Int seconds);

private:
    struct Outlook {
        double winRate = 0;
        double secondsPerFight = 0;
    };

    /// Tries some fights without booking them.
    Outlook outlook() const;
    Value statistics(const Outlook& outlook) const;
    /// The factor by which gear, buffs and beginner's luck raise gold, experience or the drop chance.
    double bonus(Int property) const;
    double dropChance() const;
    /// The counters that so many won fights bring.
    Loot earnings(Int wins) const;
    Value guardianRecord(const Fight& fight);
    Value bookReportedDrops(Int wins, Loot& loot);

    Call& call_;
    const MapRow& map_;
    Habitat habitat_;
    Side party_;
    PropTable gear_;
};

}  // namespace standin
