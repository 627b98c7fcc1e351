#pragma once

#include "base/Numbers.h"

/// The levels at which features open.
namespace game::unlock {

inline constexpr Int kSkills = 5;
inline constexpr Int kClub = 12;
inline constexpr Int kPartners = 15;
inline constexpr Int kFoundClub = 18;
inline constexpr Int kElements = 20;
inline constexpr Int kEnchanting = 30;
inline constexpr Int kSkyTower = 40;
inline constexpr Int kSkillMastery = 50;
inline constexpr Int kSenior = 80;

/// The arena and the team battle ask for power, not for a level.
inline constexpr Int kArenaPower = 1000;
inline constexpr Int kTeamBattlePower = 1500;

}  // namespace game::unlock
