#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/Numbers.h"

/// The trials that decide which guilds lead a league.
namespace game {

class Value;

enum class TrialKind : Int { Refused = 0, Leader = 1, Deputy = 2 };

/// The phase in which the fights are under way or done; any other is the sign-up.
inline constexpr Int kTrialFightPhase = 2;
inline constexpr Int kTrialRounds = 3;
inline constexpr Int kLeaderTrialFee = 500;
inline constexpr Int kDeputyTrialFee = 200;

/// The deputy's guild challenges the leader's.
struct LeaderTrial {
    bool isover = false;
    Int bount = 0;  ///< Rounds decided. Two wins in a row decide the third as well.
    std::array<bool, kTrialRounds> challengerWon{};

    /// The league record then already names the challenger as its leader.
    bool leaderFell() const;

    static LeaderTrial from(const Value& record);
};

/// One guild in a trial list.
struct TrialEntry {
    Int cid = 0;
    std::string name;
    Int ujob = 0;
    Int sex = 0;
    bool isover = false;
    Int ts = 0;

    static TrialEntry from(const Value& record);
};

/// The guilds of a deputy trial.
struct DeputyTrial {
    explicit DeputyTrial(const std::vector<TrialEntry>& entries);

    bool runs() const { return waiting.size() > 2; }

    std::vector<TrialEntry> waiting;   ///< The earliest first.
    std::vector<TrialEntry> finished;  ///< The latest first.
};

struct GroupTrial {
    TrialKind kind = TrialKind::Refused;
    bool fightsBegun = false;
    Int secondsToFights = 0;
    /// Only once the fights of a leader trial have begun.
    std::optional<LeaderTrial> rounds;
    std::vector<TrialEntry> entries;

    static GroupTrial from(const Value& payload);
};

}  // namespace game
