/*
 * Builds zip archives in memory for update tests and hashes them. The archive passes through a
 * temporary folder, because libzip writes it to a path.
 */
#include "tests/support/ZipPackage.h"

#include <sodium.h>
#include <sys/stat.h>
#include <zip.h>

#include <array>
#include <stdexcept>

#include "tests/support/TempFolder.h"

namespace game {

std::string zipOf(const std::vector<ZipEntry>& entries) {
    const TempFolder folder;
    zip_t* archive = zip_open(folder.path("package.zip").c_str(), ZIP_CREATE, nullptr);
    for (const ZipEntry& entry : entries) {
        // The last 0 leaves the buffer with the caller. libzip reads it only in zip_close, so the
        // entries must stay alive and unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
        const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, 0);
        zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
        // The upper 16 bits of the attributes hold the Unix mode. For a link, the content is its
        // target.
        if (entry.isLink)
            zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, zip_uint32_t{S_IFLNK} << 16);
    }
    if (zip_close(archive) != 0) throw std::runtime_error("cannot write the zip");
    return folder.read("package.zip");
}

std::string sha256Of(const std::string& bytes) {
    std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
    // Two digits per byte and a closing null: 65 characters for 32 bytes.
    std::array<char, 2 * crypto_hash_sha256_BYTES + 1> hex{};
    crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    return sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
}

}  // namespace game
