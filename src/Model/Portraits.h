#pragma once

#include <string>

#include "base/Numbers.h"

/// Pictures and names of players and companions. An unknown class gives the empty text.
namespace game {

std::string getUserImg(Int job, Int sex);
std::string getUserHeadImg(Int job, Int sex);
/// The figure without a background.
std::string getUserBust(Int job, Int sex);
std::string getUserJobIcon(Int job);
/// The advanced class's icon when there is one, else the class's.
std::string classIcon(Int job, Int senior);
std::string getPartnerHead(Int picindex);
/// Empty without a league.
std::string leagueEmblem(Int gid);

/// The advanced class's name when there is one, else the class's.
std::string getJobName(Int job, Int senior = 0);

}  // namespace game
