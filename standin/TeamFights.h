#pragma once

#include "standin/Call.h"

namespace standin {

/// Everyone with a profile but the caller, by ascending id.
std::vector<const Character*> otherHumans(const Call& call);

/// The log of a team-battle or guild-war fight, in which the caller fights on `ownSide`.
Value sampleFightLog(const Call& call, Int ownSide, Int otherSide, bool won);

}  // namespace standin
