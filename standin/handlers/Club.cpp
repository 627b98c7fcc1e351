/*
 * Answers the commands with which players look for, found, join, leave and run a club. Membership
 * sits on the character: cid names the club, and the standing holds role and position. The club's
 * own values are loaded into a Club and reach the world only through store. Commands aimed at
 * another member go through fellow or subordinate, which check role and membership before they
 * hand out an editable character.
 */
#include <algorithm>

#include "Model/ClubRecords.h"
#include "Model/ClubRules.h"
#include "Model/PlayerBrief.h"
#include "Model/Unlocks.h"
#include "standin/Call.h"
#include "standin/Clubs.h"
#include "standin/World.h"

namespace standin {
namespace {

// Leads the answer of getMyClub for a caller whose cid is zero; the ranking follows it.
constexpr Int kInNoClub = 2;
// Both limits count bytes, not letters. In UTF-8 an umlaut takes two, so 24 bytes hold 24 plain
// letters but only 12 umlauts.
constexpr std::size_t kLongestName = 24;
constexpr std::size_t kLongestNotice = 120;
constexpr Int kFoundingFollowers = 3;

// Joining and founding return this as well, after the enrolment, because it looks up the club
// through the caller's membership.
Value ownRecords(Call& call) {
    const Club club = ownClub(call);
    return ok(membershipRecord(club, call.me, call.now), clubRecord(club, call.now));
}

Value getMyClub(Call& call) {
    return call.me.cid != 0 ? ownRecords(call) : listOf(kInNoClub, clubRanking(call), call.me.gid, kLeagues.front());
}

// An unknown number gives an empty list, not a failure.
Value findClub(Call& call) {
    std::vector<Club> clubs = clubRanking(call);
    std::erase_if(clubs, [&](const Club& club) { return club.number("cid") != call.whole(1); });
    return ok(clubs);
}

void requireFree(const Call& call, Int level) {
    require(call.me.ulv >= level, "Dein Level ist zu niedrig.");
    require(call.me.cid == 0, "Du bist schon in einer Gilde.");
}

Value joinClub(Call& call) {
    requireFree(call, unlock::kClub);
    const Club club = clubWithId(call, call.whole(1));
    require(call.me.power() >= club.number("zhanli"), "Deine Power reicht für diese Gilde nicht.");
    // The members are counted before the caller is enrolled, so the comparison is strict: the last
    // free place may still be taken.
    require(std::ssize(club.members) < club.capacity(), "Diese Gilde ist voll.");
    enrol(call.me, club.number("cid"), club.values["cname"].text(), kRoleMember);
    return ownRecords(call);
}

/// Some seeded players without a club join at once, so that the leader has somebody to lead.
Value createClub(Call& call) {
    requireFree(call, unlock::kFoundClub);
    const std::string name = call.text(1);
    require(!name.empty() && name.size() <= kLongestName, "Dieser Name ist nicht erlaubt.");
    // Names are compared exactly, so a different capital letter makes a different name.
    for (const Club& club : clubRanking(call))
        require(club.values["cname"].text() != name, "Dieser Name ist vergeben.");
    // The club comes first because its new number goes into each enrolment below.
    const Int cid = foundClub(call, name);
    enrol(call.me, cid, name, kRoleLeader);
    Int followers = 0;
    for (const Character* player : call.players()) {
        // The range of uids ends before kFirstAccountUid, so a player from there on is never
        // enrolled unasked.
        const bool available = player->cid == 0 && player->uid >= kFirstHumanUid && player->uid < kFirstAccountUid;
        // Only available players are counted, thanks to the order of the operands. The fourth one
        // raises the count to 4 and stays out; with fewer than three candidates the club simply
        // starts smaller.
        if (available && ++followers <= kFoundingFollowers) enrol(call.editPlayer(player->uid), cid, name, kRoleMember);
    }
    return ownRecords(call);
}

/// A leader is followed by the member of the highest level.
Value exitClub(Call& call) {
    Club club = ownClub(call);
    // The caller leaves the local list first; otherwise a leader of the highest level would be
    // chosen as their own heir.
    std::erase(club.members, &call.me);
    if (standingOf(call.me)["state"].whole() == kRoleLeader && !club.members.empty()) {
        // The list must not be empty here, which the condition above ensures. Of several members
        // with the same level the first one in the list inherits.
        const Int heir = std::ranges::max(club.members, {}, &Character::ulv)->uid;
        editStanding(call.editPlayer(heir)).set("state", kRoleLeader);
    }
    // Comes after the handover, which still reads the caller's role.
    expel(call.me);
    return ok();
}

Value getClubMember(Call& call) {
    const Club club = ownClub(call);
    Value members = Value::list();
    for (const Character* member : club.members) members.push(memberRecord(club, *member, call.now));
    return ok(members);
}

/// The member that parameter 1 names.
Character& fellow(Call& call, Int leastRole) {
    requireRole(call, leastRole);
    Character& member = call.editPlayer(call.whole(1));
    require(member.cid == call.me.cid, "Dieser Spieler ist nicht in deiner Gilde.");
    return member;
}

// The caller must rank at least one step above the member. Equals are therefore out of reach, and
// so are the callers themselves.
Character& subordinate(Call& call, Int leastRole) {
    Character& member = fellow(call, leastRole);
    requireRole(call, standingOf(member)["state"].whole() + 1);
    return member;
}

// Handing over the leadership takes two edits: the member rises, then the caller steps down, so
// the club keeps one leader. The rank check runs before both, while the caller still leads.
Value appoint(Call& call, Int role) {
    editStanding(subordinate(call, kRoleLeader)).set("state", role);
    if (role == kRoleLeader) editStanding(call.me).set("state", kRoleMember);
    return ok();
}

Value delMember(Call& call) {
    expel(subordinate(call, kRoleVice));
    return ok();
}

Value setMemberPos(Call& call) {
    // Any value but kBackRow means the front row. With fellow instead of subordinate, leaders can
    // place themselves too.
    editStanding(fellow(call, kRoleLeader)).set("pos", call.whole(3) == kBackRow ? kBackRow : kFrontRow);
    return ok();
}

// The change is made in the loaded club, so without store it would be lost.
Value setByLeader(Call& call, std::string_view field, const Value& value) {
    Club club = ownClub(call, kRoleLeader);
    club.values.set(field, value);
    club.store(call);
    return ok();
}

Value setClubZhanli(Call& call) {
    const Int power = call.whole(1);
    // The number must print back exactly as it was sent. That refuses "007", "12a" and an empty
    // text as well as negative numbers.
    require(power >= 0 && std::to_string(power) == call.text(1), "Gib eine Zahl ein.");
    return setByLeader(call, "zhanli", power);
}

Value setClubNote(Call& call) {
    require(call.text(1).size() <= kLongestNotice, "Die Ankündigung ist zu lang.");
    return setByLeader(call, "note", call.text(1));
}

}  // namespace

void addClub(Router& router) {
    router.add("getMyClub", getMyClub);
    router.add("clubinfo", ownRecords);
    router.add("getClubRank", [](Call& call) { return ok(clubRanking(call)); });
    router.add("findClub", findClub);
    router.add("joinClub", joinClub);
    router.add("createClub", createClub);
    router.add("exitClub", exitClub);
    router.add("getClubMember", getClubMember);
    // The next three commands are one operation with different roles, and each needs the leader.
    router.add("upMember", [](Call& call) { return appoint(call, kRoleVice); });
    router.add("downMember", [](Call& call) { return appoint(call, kRoleMember); });
    router.add("changeClub", [](Call& call) { return appoint(call, kRoleLeader); });
    router.add("delMember", delMember);
    router.add("setMemberPos", setMemberPos);
    router.add("setClubZhanli", setClubZhanli);
    router.add("setClubNote", setClubNote);
}

}  // namespace standin
