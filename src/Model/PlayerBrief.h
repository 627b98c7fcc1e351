#pragma once

#include <string>
#include <vector>

#include "Model/ItemStack.h"

namespace game {

inline constexpr Int kFirstHumanUid = 10000;

/// Another player as a list shows them. Each list fills only some of the fields after `sex`.
struct PlayerBrief {
    Int uid = 0;
    std::string uname;
    Int ulv = 0;
    Int ujob = 0;
    Int sex = 0;
    Int gid = 0;        ///< The league, 0 for none.
    std::string cname;  ///< Empty without a guild.
    Int zhanli = 0;
    Int index = 0;  ///< The arena rank.
    std::string sig;
    Int exp = 0;
    std::string skill;              ///< The team-battle skills, joined by commas.
    std::vector<ItemStack> awards;  ///< The rewards of the arena rank.

    /// A computer opponent has no profile.
    bool isNpc() const { return uid < kFirstHumanUid; }

    static PlayerBrief from(const Value& record);
};

}  // namespace game
