#pragma once

#include <string_view>

#include "Model/PlayerBrief.h"

namespace game {

/// What a list is ranked by.
enum class RankedBy { Power, ArenaRank, GuildLevel, Experience };

struct Leaderboard {
    /// Its number in the reply to "TopTop".
    Int category;
    std::string_view command;
    RankedBy rankedBy;
    std::string_view title;
    std::string_view subtitle;
    /// What stands before the name of its best entry.
    std::string_view champion;
    /// Whether element 3 of the reply is the player's own rank.
    bool hasOwnRank = false;
};

inline constexpr Leaderboard kExperienceBoard{
    7, "TopUlv", RankedBy::Experience, "ERF", "Top 20 Spieler nach Exp", "Höchste Erfahrung: "};

inline constexpr Leaderboard kLeaderboards[]{
    {1, "TopZhanLi", RankedBy::Power, "Power", "Top 20 Spieler nach Power", "Höchste Kraft: ", true},
    {2, "TopZhanShi", RankedBy::Power, "Krieger", "Top 20 Krieger auf dem Server", "Bester Krieger: "},
    {3, "TopLieRen", RankedBy::Power, "Jäger", "Top 20 Jäger auf dem Server", "Bester Jäger: "},
    {4, "TopFaShi", RankedBy::Power, "Magier Ranking", "Top 20 Magier auf dem Server", "Bester Magier: "},
    {5, "getPvprank", RankedBy::ArenaRank, "Arena", "Top Spieler in der Arena", "König der Arena: "},
    {6, "TopClub", RankedBy::GuildLevel, "Gilde Rankingliste", "Top 20 Gilden auf dem Server", "Beste Gilde: "},
    kExperienceBoard,
};

/// The arena's list under the titles that the arena itself gives it.
inline constexpr Leaderboard kArenaBoard{
    5, "getPvprank", RankedBy::ArenaRank, "Arenarang", "20 beste Spieler in der Arena", ""};

/// A player, or a guild with the face of its leader.
struct LeaderboardEntry {
    PlayerBrief player;
    Int cid = 0;
    Int clv = 0;

    static LeaderboardEntry from(const Value& record);
};

}  // namespace game
