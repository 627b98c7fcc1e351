#pragma once

#include <vector>

#include "standin/Character.h"

/// A character belongs to the club that its `cid` names. Its standing there and the club's own values are kept as free
/// records, under the names with which they are sent.
namespace standin {

class Call;

/// Puts a seeded player into its club, if it has one.
void enrolSeededPlayer(Character& player);
void enrol(Character& player, Int cid, const std::string& cname, Int role);
void expel(Character& player);

/// Absent without a club.
const Value& standingOf(const Character& player);
Value& editStanding(Character& player);
/// Refuses a caller without a club, or below that role.
void requireRole(const Call& call, Int role);
/// The bonus of a club-skill line in ten-thousandths, as the client works it out.
double clubSkillBonus(const Character& player, Int line);
void earnContribution(Character& player, Int points);
void payContribution(Character& player, Int points);

/// A club and its members as they are at the moment of reading. Changes to `values` count once they are stored.
struct Club {
    Value values;
    std::vector<const Character*> members;

    Int number(std::string_view field) const { return values[field].whole(); }
    Int capacity() const;
    bool monsterRuns(Int now) const { return now < number("bossend"); }
    /// Raises the level as far as the experience reaches.
    void gainExperience(Int amount);
    void store(Call& call) const;

    /// The record with which lists show a club.
    Value toValue() const;
};

/// Every club that has members, the best first.
std::vector<Club> clubRanking(Call& call);
/// Refuses an unknown id.
Club clubWithId(Call& call, Int cid);
/// Refuses a caller without a club, or below that role.
Club ownClub(Call& call, Int leastRole = 0);
/// Stores a club without members and returns its id.
Int foundClub(Call& call, const std::string& name);

/// Whether the member fights the running monster; seeded players do from the start.
bool fightsMonster(const Club& club, const Character& member, Int now);
/// It grows by the minute.
Int monsterDamage(const Club& club, const Character& member, Int now);

// The records of the protocol.
Value clubRecord(const Club& club, Int now);
Value membershipRecord(const Club& club, const Character& member, Int now);
Value memberRecord(const Club& club, const Character& member, Int now);

/// The purchases and monster openings of a record that are counted by the week.
Value thisWeek(const Value& record, Int now);

}  // namespace standin
