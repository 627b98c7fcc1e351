#pragma once

#include <string>
#include <string_view>

namespace game {

/// Whether the SHA-256 of the bytes is the given one, written in hex.
bool hasSha256(std::string_view bytes, std::string_view hexDigest);

/// Unpacks a zip into a folder that holds no links. Throws on a damaged archive, on an entry that is a link or would
/// leave the folder, and on an unreasonable unpacked size; the folder may then be half filled.
void unpackZip(std::string_view bytes, const std::string& folder);

}  // namespace game
