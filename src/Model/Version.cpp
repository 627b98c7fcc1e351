#include "Model/Version.h"

#include <fmt/core.h>

namespace game {

std::string vernumToVersion(Int vernum) {
    return fmt::format("{}.{}.{}", vernum / 10000, vernum % 10000 / 100, vernum % 100);
}

}  // namespace game
