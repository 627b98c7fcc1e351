#pragma once

#include <string>

#include "tools/art/Json.h"

namespace art {

/// Replaces each "{name}" by that parameter. Steps such as "{w/2-4}" are worked from left to right; on a colour,
/// "+30" mixes in 30 % white and "-30" as much black. Throws on an unknown name.
std::string fillText(const std::string& text, const Json& parameters);

/// Fills a text or the texts of a list. A text that is one placeholder and nothing else takes the parameter's type.
Json fill(const Json& value, const Json& parameters);

}  // namespace art
