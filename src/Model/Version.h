#pragma once

#include <string>

#include "base/Numbers.h"

namespace game {

/// 30010 gives "3.0.10".
std::string vernumToVersion(Int vernum);
/// The other way; a missing part counts as 0.
Int versionToVernum(std::string_view version);

}  // namespace game
