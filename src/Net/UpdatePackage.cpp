/*
 * Unpacks a zip with libzip in two passes: every entry is checked for its name, type and claimed
 * size, and only then is the first file written. While a file is copied out, its claimed size is
 * tested again against the bytes that really arrive. Refusals go through `require`, whose
 * `std::runtime_error` the updater turns into a failed update.
 */
#include "Net/UpdatePackage.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/Files.h"

namespace game {
namespace fs = std::filesystem;
namespace {

constexpr zip_int64_t kMostEntries = 20000;
// Both limits are inclusive: 64 << 20 is 67,108,864 bytes for one file, and 512 << 20 lets eight
// such files through, but not one byte more.
constexpr zip_uint64_t kMostFileBytes = zip_uint64_t{64} << 20;
constexpr zip_uint64_t kMostUnpackedBytes = zip_uint64_t{512} << 20;
constexpr int kUnixModeShift = 16;
constexpr std::size_t kPieceBytes = std::size_t{64} << 10;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

void require(bool condition, const char* complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

Archive openArchive(const std::string& path) {
    std::error_code unknownSize;
    // On an error `file_size` returns the largest value, which passes `> 0`, so the error code is
    // tested as well.
    require(fs::file_size(path, unknownSize) > 0 && !unknownSize, "the package is not a zip");
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_file_create(path.c_str(), 0, -1, &error);
    Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr, zip_discard);
    // An opened archive owns the source; after a failed open it still has to be freed here.
    if (source && !archive) zip_source_free(source);
    zip_error_fini(&error);
    require(archive != nullptr, "the package is not a zip");
    return archive;
}

bool staysInside(const fs::path& name) {
    // Steps are compared whole: "a..b" passes, "../x" and "a/../b" do not. Backslashes are refused
    // because some systems take them for separators.
    return !name.empty() && name.is_relative() && name.string().find('\\') == std::string::npos &&
           std::none_of(name.begin(), name.end(), [](const fs::path& step) { return step == ".."; });
}

bool isFileOrFolder(zip_t* archive, zip_uint64_t index) {
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, nullptr, &attributes) != 0) return false;
    // The upper 16 bits hold the Unix mode: 0x81A40000 gives 0100644, a regular file. Type 0
    // passes for entries that carry no Unix mode, while a symbolic link is refused.
    const zip_uint32_t type = (attributes >> kUnixModeShift) & S_IFMT;
    return type == 0 || type == S_IFREG || type == S_IFDIR;
}

/// The archive's files, once every entry has been found harmless.
std::vector<zip_stat_t> checkedFiles(zip_t* archive) {
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    require(count <= kMostEntries, "the package has too many entries");
    std::vector<zip_stat_t> files;
    zip_uint64_t totalBytes = 0;
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t entry;
        require(zip_stat_index(archive, index, 0, &entry) == 0 && entry.name, "an entry is damaged");
        require(staysInside(entry.name), "an entry leaves the download folder");
        require(isFileOrFolder(archive, index), "an entry is neither a file nor a folder");
        totalBytes += entry.size;
        // The limit per file also guards the sum: a claimed size near 2^64 could wrap
        // `totalBytes`, but is refused by itself.
        require(entry.size <= kMostFileBytes && totalBytes <= kMostUnpackedBytes, "the package unpacks too large");
        if (!std::string_view(entry.name).ends_with('/')) files.push_back(entry);
    }
    return files;
}

void copyOut(zip_t* archive, const zip_stat_t& entry, const std::string& path) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0), zip_fclose);
    require(file != nullptr, "an entry cannot be opened");
    engine::FileReplacement copy(path);
    std::vector<char> piece(kPieceBytes);
    zip_uint64_t copied = 0;
    // Reading on to the end has the checksum verified, and exposes an entry that is larger than it claims.
    while (true) {
        const zip_int64_t read = zip_fread(file.get(), piece.data(), piece.size());
        require(read >= 0, "an entry is damaged");
        if (read == 0) break;
        copied += static_cast<zip_uint64_t>(read);
        // Tested before the write, so that no byte beyond the checked size is written.
        require(copied <= entry.size, "an entry is damaged");
        copy.write({piece.data(), static_cast<std::size_t>(read)});
    }
    require(copied == entry.size, "an entry is damaged");
    copy.commit();
}

}  // namespace

void unpackZip(const std::string& package, const std::string& folder) {
    // Has to outlive the loop, since the entry names point into the archive.
    const Archive archive = openArchive(package);
    for (const zip_stat_t& entry : checkedFiles(archive.get())) {
        copyOut(archive.get(), entry, fs::path(folder) / entry.name);
    }
}

}  // namespace game
