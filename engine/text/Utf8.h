#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Every byte that belongs to no valid sequence becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);

}  // namespace engine
