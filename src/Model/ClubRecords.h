#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Model/PlayerBrief.h"
#include "Model/Table.h"

namespace game {

class Value;

inline constexpr Int kRoleMember = 1;
inline constexpr Int kRoleVice = 100;
inline constexpr Int kRoleLeader = 1000;

inline constexpr Int kMaxClubLevel = 10;
inline constexpr Int kClubSkillLines = 8;
inline constexpr Int kClubShopGoods = 6;
inline constexpr Int kOnlineSeconds = 600;

std::string_view roleName(Int state);

/// One club in a list.
struct ClubBrief {
    Int cid = 0;
    std::string cname;
    Int clv = 0;
    Int gid = 0;
    Int count = 0;
    Int maxcount = 0;
    Int zhanli = 0;     ///< The power needed to join.
    std::string uname;  ///< The leader, as are the following.
    Int uid = 0;
    Int ujob = 0;
    Int sex = 0;

    static ClubBrief from(const Value& record);
};

/// The player's club.
struct ClubRecord {
    Int cid = 0;
    std::string cname;
    Int clv = 0;
    Int count = 0;
    Int maxcount = 0;
    Int exp = 0;
    Int cmoney = 0;  ///< The capital.
    std::string note;
    Int zhanli = 0;  ///< The power needed to join.
    Int schoollv = 0;
    Int shoplv = 0;
    Int bosslv = 0;
    Int bosshp = 0;      ///< 0 while no monster runs.
    Int bosstemphp = 0;  ///< What the monster has left.
    Int bossleft = 0;    ///< Seconds until its fight ends.
    Int freeboss = 0;
    Int buyboss = 0;

    static ClubRecord from(const Value& record);
};

/// The player's standing in the club.
struct MembershipRecord {
    Int cid = 0;
    Int gid = 0;    ///< The league.
    Int state = 0;  ///< The role.
    Int score = 0;  ///< Contribution points to spend.
    Int totalscore = 0;
    Int signleft = 0;           ///< Negative until the player has signed in today.
    Int bossts = 0;             ///< Not 0 once the player has joined the monster fight.
    Int tempscore = 0;          ///< The damage done to the monster.
    Int buff = 0;               ///< Inspirations bought.
    std::map<Int, Int> cskill;  ///< Skill line to the key of the learned row of `cfg_club_skill`.
    std::map<Int, Int> citem;   ///< Shop good to the purchases in this period.

    /// 0 for a line that is not learned.
    Int skillOf(Int line) const { return entryOrZero(cskill, line); }
    Int purchasesOf(Int good) const { return entryOrZero(citem, good); }
    bool isLeader() const { return state == kRoleLeader; }
    bool isViceOrLeader() const { return state >= kRoleVice; }

    static MembershipRecord from(const Value& record);
};

struct ClubMemberRecord : PlayerBrief {
    Int state = 0;  ///< The role.
    Int score = 0;
    Int tempscore = 0;  ///< The damage done to the monster.
    Int pos = 0;        ///< The row in the guild war: 1 front, 2 back, 0 none.
    Int tsleave = 0;    ///< Seconds since the member was last online.
    Int clbmoney = 0;   ///< The amount donated.

    static ClubMemberRecord from(const Value& record);
};

}  // namespace game
