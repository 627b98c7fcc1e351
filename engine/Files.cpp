/*
 * Reads whole files and writes new ones through POSIX descriptors. A replacement runs in a fixed
 * order: `OutputFile` makes a uniquely named draft in the target's own folder, the content is
 * written and synced, and `commit` renames the draft over the target. The writing classes throw
 * when a step fails, while `readFile` and `writeRefusal` report failure in what they return.
 */
#include "engine/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr mode_t kOwnerOnly = 0600;

// Reads `errno`, which must still be that of the failed call.
[[noreturn]] void throwFailure(const char* doing, const std::string& path) {
    throw std::system_error(errno, std::generic_category(), std::string("cannot ") + doing + ' ' + path);
}

// A bare name such as `a.txt` has an empty parent path, so the path is made absolute first.
void makeFolderOf(const std::string& path) {
    fs::create_directories(fs::absolute(path).parent_path());
}

}  // namespace

std::optional<std::string> readFile(const std::string& path) {
    if (std::error_code error; !fs::is_regular_file(path, error)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    // An empty file sets the fail bit of `content` here, yet still gives an empty string rather
    // than nothing.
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

OutputFile::OutputFile(const std::string& path) : path_(path) {
    makeFolderOf(path);
    // `O_EXCL` below refuses a name that exists, so the old entry goes first; of a link, only the
    // link itself is removed.
    fs::remove(path);
    descriptor_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kOwnerOnly);
    if (descriptor_ < 0) throwFailure("make", path);
}

OutputFile OutputFile::draftFor(const std::string& path) {
    makeFolderOf(path);
    // A rename cannot cross file systems, so the draft lies beside its target.
    std::string draft = path + ".XXXXXX";
    const int descriptor = ::mkostemp(draft.data(), O_CLOEXEC);
    if (descriptor < 0) throwFailure("write", path);
    return {descriptor, std::move(draft)};
}

OutputFile::OutputFile(OutputFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), path_(std::move(other.path_)) {}

OutputFile::~OutputFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

void OutputFile::write(std::string_view bytes) {
    while (!bytes.empty()) {
        // The system may take only part: if 4 of 10 bytes go out, the next round offers the other
        // 6. An interrupted call is repeated.
        const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) throwFailure("write", path_);
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void OutputFile::sync() {
    if (::fsync(descriptor_) != 0) throwFailure("write", path_);
}

FileReplacement::FileReplacement(const std::string& path) : path_(path), draft_(OutputFile::draftFor(path)) {}

FileReplacement::~FileReplacement() {
    if (!committed_) ::unlink(draft_.path().c_str());
}

void FileReplacement::commit() {
    // Without this, a crash after the rename could leave the new name on content that never
    // reached the disk.
    draft_.sync();
    if (std::rename(draft_.path().c_str(), path_.c_str()) != 0) throwFailure("write", path_);
    committed_ = true;
}

void writeFileAtomically(const std::string& path, std::string_view content) {
    FileReplacement replacement(path);
    replacement.write(content);
    replacement.commit();
}

}  // namespace engine
