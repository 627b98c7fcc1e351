#pragma once

#include "Model/PlayerBrief.h"

namespace game {

inline constexpr Int kTeamSize = 10;
inline constexpr Int kTeamPrice = 50;

/// Where the player stands in the team battle: element 1 of the reply to "getMygvg".
enum class GvgState : Int { Fighting = 0, Leader = 1, SignedUp = 2, NotSignedUp = 3, Member = 4 };

constexpr bool hasTeam(GvgState state) {
    return state == GvgState::Leader || state == GvgState::Member;
}

/// The gems that the next replacement of a member costs.
Int replacementPrice(Int replacedSoFar);

struct GvgTeam {
    Int leader = 0;
    Int replaced = 0;
    /// The leader first, then the others from the weakest up.
    std::vector<PlayerBrief> members;

    Int power() const;

    static GvgTeam from(const Value& roster, const Value& record);
};

}  // namespace game
