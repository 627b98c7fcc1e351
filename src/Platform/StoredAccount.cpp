#include "Platform/StoredAccount.h"

#include <sodium.h>

#include <optional>
#include <stdexcept>
#include <vector>

#include "base/Log.h"
#include "base/Settings.h"
#include "engine/Files.h"
#include "engine/Storage.h"

namespace game {
namespace {

constexpr const char* kNameKey = "login_name";
constexpr const char* kPasswordKey = "login_password";
/// Longer than any password that can be typed, so that one stored in clear is never mistaken for it.
constexpr std::string_view kSealedMark = "secretbox-hex-v1:";

using Bytes = std::vector<unsigned char>;

void requireSodium() {
    if (sodium_init() < 0) throw std::runtime_error("cannot start the cipher library");
}

std::optional<Bytes> readKey(const std::string& file) {
    const std::string content = engine::readFile(file).value_or("");
    if (content.size() != crypto_secretbox_KEYBYTES) return std::nullopt;
    return Bytes(content.begin(), content.end());
}

Bytes readOrMakeKey(const std::string& file) {
    if (std::optional<Bytes> key = readKey(file)) return *key;
    Bytes key(crypto_secretbox_KEYBYTES);
    crypto_secretbox_keygen(key.data());
    engine::writeFileAtomically(file, std::string(key.begin(), key.end()));
    return key;
}

/// The nonce and then the box, in hex.
std::string seal(const std::string& password, const Bytes& key) {
    Bytes sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + password.size());
    randombytes_buf(sealed.data(), crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(sealed.data() + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(password.data()), password.size(), sealed.data(),
                          key.data());
    std::string hex(2 * sealed.size() + 1, '\0');
    return sodium_bin2hex(hex.data(), hex.size(), sealed.data(), sealed.size());
}

std::string unseal(std::string_view hex, const Bytes& key) {
    constexpr std::size_t kOverhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    Bytes sealed(hex.size() / 2);
    if (sealed.size() < kOverhead) return "";
    if (sodium_hex2bin(sealed.data(), sealed.size(), hex.data(), hex.size(), nullptr, nullptr, nullptr) != 0) return "";
    std::string password(sealed.size() - kOverhead, '\0');
    const int outcome = crypto_secretbox_open_easy(
        reinterpret_cast<unsigned char*>(password.data()), sealed.data() + crypto_secretbox_NONCEBYTES,
        sealed.size() - crypto_secretbox_NONCEBYTES, sealed.data(), key.data());
    return outcome == 0 ? password : "";
}

}  // namespace

std::string StoredAccount::name() const {
    return get<engine::Storage>().get(kNameKey);
}

std::string StoredAccount::password() const {
    const std::string stored = get<engine::Storage>().get(kPasswordKey);
    if (!stored.starts_with(kSealedMark)) return stored;
    requireSodium();
    const std::optional<Bytes> key = readKey(keyFile());
    return key ? unseal(std::string_view(stored).substr(kSealedMark.size()), *key) : "";
}

void StoredAccount::store(const std::string& name, const std::string& password) {
    std::string sealed;
    try {
        requireSodium();
        sealed = std::string(kSealedMark) + seal(password, readOrMakeKey(keyFile()));
    } catch (const std::runtime_error& error) {
        cclog("the password is not remembered: {}", error.what());
    }
    get<engine::Storage>().set(kNameKey, name);
    get<engine::Storage>().set(kPasswordKey, sealed);
}

std::string StoredAccount::keyFile() const {
    return get<Settings>().dataPath("account.key");
}

}  // namespace game
