/*
 * Finds resource files by relative path in an ordered list of root folders, where the first root
 * that has the file wins, and notes names that were not found.
 */
#include "engine/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr std::size_t kMostMissingNames = 1000;

// Refuses each path with a `..` step, even `a/../b`, which would stay inside.
bool staysInsideRoot(std::string_view text) {
    const fs::path path(text);
    return text.find('\0') == std::string_view::npos && path.is_relative() &&
           std::none_of(path.begin(), path.end(), [](const fs::path& step) { return step == ".."; });
}

}  // namespace

Resources Resources::besideProgram() {
    // The link names the running program, so the roots do not depend on the working directory.
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    return Resources({folder / "shipped", folder / "assets"});
}

void Resources::putFirst(const std::string& root) {
    // A root already listed moves to the front instead of appearing twice.
    std::erase(roots_, root);
    roots_.insert(roots_.begin(), root);
}

std::optional<std::string> Resources::find(std::string_view path) {
    if (staysInsideRoot(path)) {
        for (const std::string& root : roots_) {
            const fs::path file = fs::path(root) / path;
            if (std::error_code error; fs::is_regular_file(file, error)) return file.string();
        }
    }
    // Refused paths are noted too; once the set is full, further names are dropped.
    if (missing_.size() < kMostMissingNames) missing_.emplace(path);
    return std::nullopt;
}

std::string Resources::read(std::string_view path) {
    std::ifstream file(find(path).value_or(""), std::ios::binary);
    if (!file) throw std::runtime_error("missing resource " + std::string(path));
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

}  // namespace engine
