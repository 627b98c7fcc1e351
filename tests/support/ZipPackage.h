#pragma once

#include <string>
#include <vector>

namespace game {

struct ZipEntry {
    std::string name;
    std::string content;
    bool isLink = false;
};

/// The bytes of a zip that stores the entries uncompressed, whatever their names.
std::string zipOf(const std::vector<ZipEntry>& entries);
/// In hex, as `updateSha256` gives it.
std::string sha256Of(const std::string& bytes);

}  // namespace game
