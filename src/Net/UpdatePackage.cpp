#include "Net/UpdatePackage.h"

#include <sodium.h>
#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/Files.h"

namespace game {
namespace fs = std::filesystem;
namespace {

constexpr zip_int64_t kMostEntries = 20000;
constexpr zip_uint64_t kMostFileBytes = zip_uint64_t{64} << 20;
constexpr zip_uint64_t kMostUnpackedBytes = zip_uint64_t{512} << 20;
constexpr int kUnixModeShift = 16;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

void require(bool condition, const char* complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

Archive openArchive(std::string_view bytes) {
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr, zip_discard);
    if (!archive) zip_source_free(source);
    require(archive && !bytes.empty(), "the package is not a zip");
    return archive;
}

bool staysInside(const fs::path& name) {
    return !name.empty() && name.is_relative() && name.string().find('\\') == std::string::npos &&
           std::none_of(name.begin(), name.end(), [](const fs::path& step) { return step == ".."; });
}

bool isFileOrFolder(zip_t* archive, zip_uint64_t index) {
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, nullptr, &attributes) != 0) return false;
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
        require(entry.size <= kMostFileBytes && totalBytes <= kMostUnpackedBytes, "the package unpacks too large");
        if (!std::string_view(entry.name).ends_with('/')) files.push_back(entry);
    }
    return files;
}

std::string contentOf(zip_t* archive, const zip_stat_t& entry) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0), zip_fclose);
    require(file != nullptr, "an entry cannot be opened");
    std::string content(entry.size, '\0');
    // Reading on to the end has the checksum verified, and exposes an entry that is larger than it claims.
    char beyond = 0;
    require(zip_fread(file.get(), content.data(), content.size()) == static_cast<zip_int64_t>(content.size()) &&
                zip_fread(file.get(), &beyond, 1) == 0,
            "an entry is damaged");
    return content;
}

}  // namespace

bool hasSha256(std::string_view bytes, std::string_view hexDigest) {
    std::array<unsigned char, crypto_hash_sha256_BYTES> expected{};
    std::array<unsigned char, crypto_hash_sha256_BYTES> actual{};
    if (sodium_init() < 0 || hexDigest.size() != 2 * expected.size()) return false;
    crypto_hash_sha256(actual.data(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    return sodium_hex2bin(expected.data(), expected.size(), hexDigest.data(), hexDigest.size(), nullptr, nullptr,
                          nullptr) == 0 &&
           actual == expected;
}

void unpackZip(std::string_view bytes, const std::string& folder) {
    const Archive archive = openArchive(bytes);
    for (const zip_stat_t& entry : checkedFiles(archive.get())) {
        engine::writeFileAtomically(fs::path(folder) / entry.name, contentOf(archive.get(), entry));
    }
}

}  // namespace game
