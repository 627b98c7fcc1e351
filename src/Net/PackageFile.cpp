/*
 * Hashes an update package piece by piece while writing it, so the digest needs no second reading
 * of the file. `append` may run until the first `hasSha256`, which closes the hash. Unpacking has
 * to happen while the object lives, since the destructor unlinks the file.
 */
#include "Net/PackageFile.h"

#include <sodium.h>
#include <unistd.h>

#include <array>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace game {

struct PackageFile::Digest {
    using Bytes = std::array<unsigned char, crypto_hash_sha256_BYTES>;

    crypto_hash_sha256_state state;
    /// Once the last piece has arrived.
    std::optional<Bytes> taken;
};

PackageFile::PackageFile(const std::string& path) : file_(path), digest_(std::make_unique<Digest>()) {
    if (sodium_init() < 0 || crypto_hash_sha256_init(&digest_->state) != 0) {
        throw std::runtime_error("cannot take a digest");
    }
}

PackageFile::~PackageFile() {
    ::unlink(path().c_str());
}

bool PackageFile::append(std::string_view piece) {
    if (digest_->taken) return false;
    try {
        file_.write(piece);
    } catch (const std::system_error&) {
        return false;
    }
    crypto_hash_sha256_update(&digest_->state, reinterpret_cast<const unsigned char*>(piece.data()), piece.size());
    return true;
}

bool PackageFile::hasSha256(std::string_view hexDigest) {
    // The state can be finalised only once, so later calls reuse `taken`.
    if (!digest_->taken) crypto_hash_sha256_final(&digest_->state, digest_->taken.emplace().data());
    Digest::Bytes expected{};
    // SHA-256 gives 32 bytes, so only 64 hex digits pass; a shorter string would leave zeros in
    // `expected`.
    return hexDigest.size() == 2 * expected.size() &&
           sodium_hex2bin(expected.data(), expected.size(), hexDigest.data(), hexDigest.size(), nullptr, nullptr,
                          nullptr) == 0 &&
           *digest_->taken == expected;
}

}  // namespace game
