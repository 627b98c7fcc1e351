/*
 * Packs a dotted version into one whole number and unpacks it, giving the second and third parts
 * two decimal digits each.
 */
#include "Model/Version.h"

#include <fmt/core.h>

namespace game {

std::string vernumToVersion(Int vernum) {
    return fmt::format("{}.{}.{}", vernum / 10000, vernum % 10000 / 100, vernum % 100);
}

Int versionToVernum(std::string_view version) {
    // "3.1" splits into 3 and 1, is padded with 0, and becomes 30100.
    std::vector<Int> parts = splitWholes(version, '.');
    parts.resize(3);
    return toint(10000.0 * static_cast<double>(parts[0])) + 100 * parts[1] + parts[2];
}

}  // namespace game
