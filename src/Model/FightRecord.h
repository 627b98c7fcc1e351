#pragma once

#include <array>
#include <optional>

#include "Model/BattleLog.h"

namespace game {

enum class FightType { Ordinary, Arena, Boss, Tower, Friend, Offline, Quick };

constexpr bool isDuel(FightType type) {
    return type == FightType::Arena || type == FightType::Friend;
}

inline constexpr Int kItemFirstChest = 31;
inline constexpr Int kItemLastChest = 33;

/// A chest that turned up. The server has opened it if its key was in the bag.
struct ChestFind {
    Int box = 0;
    Int boxitem = 0;
    Int boxcount = 0;

    bool found() const { return box != 0; }
    bool opened() const { return found() && boxitem != 0 && boxcount != 0; }
    /// Throws when `box` is no chest.
    Int key() const;
    Int quality() const { return box % 10 + 1; }

    static ChestFind from(const Value& record);
};

/// The server's forecast for the current map.
struct BattleStats {
    double winRate = 0;  ///< In percent.
    double fightsPerHour = 0;
    double goldPerHour = 0;
    double expPerHour = 0;
    double drops = 0;

    static BattleStats from(const Value& record);
};

/// The sum of the fights of an absence or of a quick battle.
struct OfflineReport {
    struct Drops {
        Int dropped = 0;
        Int sold = 0;
    };

    double offlinetime = 0;
    Int battletime = 0;  ///< The number of fights.
    Int win = 0;
    Int mapid = 0;
    Int oldlv = 0;
    Int newlv = 0;
    Int addexp = 0;
    Int addcoin = 0;
    Int addseniorexp = 0;
    Int adds1 = 0;  ///< Essence.
    std::vector<EquipRecord> equips;
    std::array<Drops, kQualityOrange + 1> dropsByQuality;

    bool levelledUp() const { return oldlv < newlv; }

    static OfflineReport from(const Value& record);
};

/// The answer to a fight request: a fight, or a report of many.
struct FightRecord {
    FightType type = FightType::Ordinary;
    std::optional<BattleStats> stat;

    // Of a fight.
    BattleLog log;
    Int battletime = 0;  ///< The seconds that it stands for.
    ChestFind chest;
    Int nowmid = 0;  ///< The highest map reached after it, 0 when not told.
    Int logid = 0;   ///< Under which the server keeps a friend duel.

    // Of a report.
    OfflineReport report;
    std::vector<ChestFind> boxs;
    std::string msg;

    bool isReport() const { return type == FightType::Offline || type == FightType::Quick; }

    static FightRecord from(const Value& record);
};

}  // namespace game
