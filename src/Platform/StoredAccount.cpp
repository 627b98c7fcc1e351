/*
 * Keeps the desktop login between runs: the name in clear, the password as marked hex, sealed with
 * libsodium's secretbox. store() seals with the key that findOrMakeKey returns, and password()
 * looks for it again through findKey, which tries the folder, the secret store and the key of this
 * run in that order. moveKeyToSecretStore changes only where the key lies, so a password sealed
 * before still opens.
 */
#include "Platform/StoredAccount.h"

#include <sodium.h>

#include <filesystem>
#include <stdexcept>

#include "base/DataFolder.h"
#include "base/Log.h"
#include "base/Settings.h"
#include "engine/Files.h"
#include "engine/SecretStore.h"
#include "engine/Storage.h"

namespace game {
namespace {

namespace fs = std::filesystem;

constexpr const char* kNameKey = "login_name";
constexpr const char* kPasswordKey = "login_password";
/// Longer than any password that can be typed, so that one stored in clear is never mistaken for it.
constexpr std::string_view kSealedMark = "secretbox-hex-v1:";

using Bytes = std::vector<unsigned char>;

void requireSodium() {
    // sodium_init gives 1 when it has run before, so only a negative result is a failure and
    // repeated calls pass.
    if (sodium_init() < 0) throw std::runtime_error("cannot start the cipher library");
}

/// The folder keeps the key's bytes, and the secret store their hex form.
std::optional<Bytes> keyOfBytes(const std::optional<std::string>& bytes) {
    if (!bytes || bytes->size() != crypto_secretbox_KEYBYTES) return std::nullopt;
    return Bytes(bytes->begin(), bytes->end());
}

std::string hexOf(const Bytes& bytes) {
    // Two digits a byte and one place for the terminator that sodium_bin2hex writes; the returned
    // string is built from the C string and ends before it.
    std::string hex(2 * bytes.size() + 1, '\0');
    return sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
}

std::optional<Bytes> keyOfHex(const std::optional<std::string>& hex) {
    Bytes key(crypto_secretbox_KEYBYTES);
    std::size_t length = 0;
    // Takes exactly two digits for each byte of the key: with 32 bytes, 64 digits pass, while 62
    // or 66 give no key.
    if (!hex || sodium_hex2bin(key.data(), key.size(), hex->data(), hex->size(), nullptr, &length, nullptr) != 0 ||
        length != key.size() || hex->size() != 2 * key.size()) {
        return std::nullopt;
    }
    return key;
}

/// The nonce and then the box, in hex.
std::string seal(const std::string& password, const Bytes& key) {
    // The nonce takes 24 bytes and the authentication tag 16, so a password of 8 bytes makes 48
    // bytes, or 96 digits.
    Bytes sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + password.size());
    // Each call draws a new nonce, because secretbox must not use one twice with the same key. It
    // is stored in front, as opening the box needs it.
    randombytes_buf(sealed.data(), crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(sealed.data() + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(password.data()), password.size(), sealed.data(),
                          key.data());
    return hexOf(sealed);
}

std::string unseal(std::string_view hex, const Bytes& key) {
    constexpr std::size_t kOverhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    Bytes sealed(hex.size() / 2);
    // Too short to hold a nonce and a tag. Leaving here also keeps the subtraction below from
    // wrapping round to a huge size.
    if (sealed.size() < kOverhead) return "";
    if (sodium_hex2bin(sealed.data(), sealed.size(), hex.data(), hex.size(), nullptr, nullptr, nullptr) != 0) return "";
    std::string password(sealed.size() - kOverhead, '\0');
    const int outcome = crypto_secretbox_open_easy(
        reinterpret_cast<unsigned char*>(password.data()), sealed.data() + crypto_secretbox_NONCEBYTES,
        sealed.size() - crypto_secretbox_NONCEBYTES, sealed.data(), key.data());
    // A wrong key fails the tag check just as altered bytes do, and both end in an empty password.
    return outcome == 0 ? password : "";
}

}  // namespace

std::string StoredAccount::name() const {
    return get<engine::Storage>().get(kNameKey);
}

std::string StoredAccount::password() const {
    const std::string stored = get<engine::Storage>().get(kPasswordKey);
    // Text without the mark needs neither cipher nor key; that includes the empty string which
    // store() leaves when sealing fails.
    if (!stored.starts_with(kSealedMark)) return stored;
    requireSodium();
    const std::optional<Bytes> key = findKey();
    return key ? unseal(std::string_view(stored).substr(kSealedMark.size()), *key) : "";
}

void StoredAccount::store(const std::string& name, const std::string& password) {
    std::string sealed;
    try {
        requireSodium();
        sealed = std::string(kSealedMark) + seal(password, findOrMakeKey());
    } catch (const std::runtime_error& error) {
        cclog("the password is not remembered: {}", error.what());
    }
    // Both values are written even after a failure: the empty string then replaces the password of
    // an earlier login, which need not belong to this name.
    get<engine::Storage>().set(kNameKey, name);
    get<engine::Storage>().set(kPasswordKey, sealed);
}

void StoredAccount::moveKeyToSecretStore() {
    const std::optional<Bytes> key = keyOfBytes(engine::readFile(keyFile()));
    engine::SecretStore& secrets = get<engine::SecretStore>();
    if (!key || !secrets.runs()) return;
    // Reads the key back and compares it before the file goes, since removing the last copy would
    // make the stored password unreadable.
    if (!secrets.keep(keyName(), hexOf(*key)) || keyOfHex(secrets.find(keyName())) != key) {
        cclog("the key of the stored password stays in the data folder: the secret store does not take it");
        return;
    }
    // If the removal fails, findKey goes on reading the file, which holds the same key as the
    // secret store.
    std::error_code ignored;
    fs::remove(keyFile(), ignored);
}

std::optional<StoredAccount::Key> StoredAccount::findKey() const {
    if (std::optional<Bytes> key = keyOfBytes(engine::readFile(keyFile()))) return key;
    engine::SecretStore& secrets = get<engine::SecretStore>();
    if (std::optional<Bytes> key = secrets.runs() ? keyOfHex(secrets.find(keyName())) : std::nullopt) return key;
    return keyForThisRun_;
}

StoredAccount::Key StoredAccount::findOrMakeKey() {
    if (std::optional<Bytes> key = findKey()) return *key;
    Bytes key(crypto_secretbox_KEYBYTES);
    crypto_secretbox_keygen(key.data());
    if (engine::SecretStore& secrets = get<engine::SecretStore>(); secrets.runs()) {
        // A store that runs but refuses the key is not replaced by the folder: the exception
        // reaches store(), which then keeps only the name.
        if (!secrets.keep(keyName(), hexOf(key))) throw std::runtime_error("the secret store refuses the key");
    } else if (get<DataFolder>().writable()) {
        engine::writeFileAtomically(keyFile(), std::string(key.begin(), key.end()));
    } else {
        // Neither place can take the key, so the password sealed with it opens only until the
        // program ends.
        keyForThisRun_ = key;
    }
    return key;
}

std::string StoredAccount::keyFile() const {
    return get<Settings>().dataPath("account.key");
}

std::string StoredAccount::keyName() const {
    // Uses the absolute, normalised folder, so "./data" and "data" lead to the same key. A folder
    // that is moved gets another name, under which the earlier key is not found.
    return "Ruvel: the key of the stored password in " +
           fs::absolute(keyFile()).lexically_normal().parent_path().string();
}

}  // namespace game
