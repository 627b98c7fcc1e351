#pragma once

#include <string>

namespace game {

/// Unpacks a zip file into a folder that holds no links, one piece at a time. Throws on a damaged archive, on an entry
/// that is a link or would leave the folder, and on an unreasonable unpacked size; the folder may then be half filled.
void unpackZip(const std::string& package, const std::string& folder);

}  // namespace game
