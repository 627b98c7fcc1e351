#pragma once

#include <string>

#include "standin/Character.h"

/// Which pages of the tutorial a character has seen.
namespace standin {

/// Every guide key with the number of its pages seen.
Value guideState(const Character& character);
/// Counts one more page as seen; refuses an unknown key.
void viewGuide(Character& character, const std::string& key);
void markGuidesSeen(Character& character);

}  // namespace standin
