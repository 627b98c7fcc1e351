#include "engine/Files.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace fs = std::filesystem;
namespace {

bool writeAll(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(file, content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(written);
    }
    return true;
}

}  // namespace

std::optional<std::string> readFile(const std::string& path) {
    if (std::error_code error; !fs::is_regular_file(path, error)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

std::optional<std::string> writeRefusal(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return error.message();
    std::string trial = folder + "/.trial-XXXXXX";
    const int file = ::mkstemp(trial.data());
    if (file < 0) return std::generic_category().message(errno);
    ::close(file);
    ::unlink(trial.c_str());
    return std::nullopt;
}

void writeFileAtomically(const std::string& path, std::string_view content) {
    fs::create_directories(fs::absolute(path).parent_path());
    std::string draft = path + ".XXXXXX";
    const int file = ::mkstemp(draft.data());
    if (file < 0) throw std::system_error(errno, std::generic_category(), "cannot write " + path);

    const bool replaced =
        writeAll(file, content) && ::fsync(file) == 0 && std::rename(draft.c_str(), path.c_str()) == 0;
    const int reason = errno;
    ::close(file);
    if (replaced) return;
    ::unlink(draft.c_str());
    throw std::system_error(reason, std::generic_category(), "cannot write " + path);
}

}  // namespace engine
