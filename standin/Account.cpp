/*
 * Keeps an account's name, uids, password hash and the digests of its login keys, and converts
 * them to and from a `Value` for saving. Neither the password nor a key is stored in plain form:
 * `issueKey` hands out the key and keeps only its digest, against which `accepts` checks later.
 * The public constructor and `from` both start libsodium before anything else.
 */
#include "standin/Account.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "standin/Reply.h"

namespace standin {
namespace {

// Issuing a ninth key pushes out the oldest, which is then no longer accepted.
constexpr std::size_t kKeysKept = 8;

using Bytes = std::array<unsigned char, crypto_generichash_BYTES>;

void startSodium() {
    // A repeated start returns 1, so only a negative result is a failure.
    if (sodium_init() < 0) throw std::runtime_error("libsodium does not start");
}

std::string hexOf(const Bytes& bytes) {
    // Two digits for each byte, and one more place for the closing null.
    std::array<char, 2 * sizeof bytes + 1> hex{};
    return sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
}

std::string digestOf(std::string_view key) {
    Bytes digest{};
    // Without a salt the same key always gives the same digest, which the comparison in `accepts`
    // needs.
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(key.data()), key.size(),
                       nullptr, 0);
    return hexOf(digest);
}

}  // namespace

Account::Account(std::string name, std::string_view password, HashCost cost) : name_(std::move(name)) {
    startSodium();
    const bool cheap = cost == HashCost::Cheap;
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(),
                          cheap ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          cheap ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        throw std::runtime_error("no memory to hash a password");
    }
    // The string carries its own salt and cost settings, so `hasPassword` needs no `HashCost`.
    passwordHash_ = hash.data();
}

Account Account::from(const Value& saved) {
    startSodium();
    Account account;
    account.name_ = saved["name"].text();
    account.passwordHash_ = saved["passwordHash"].text();
    account.uids = splitWholes(saved["uids"].text());
    // The saved order is kept, since `issueKey` takes the first digest for the oldest.
    for (const Value& digest : saved["keyDigests"].elements()) account.keyDigests_.push_back(digest.text());
    return account;
}

Value Account::save() const {
    return Value::object({{"name", name_},
                          {"passwordHash", passwordHash_},
                          {"uids", joinWholes(uids)},
                          {"keyDigests", toValue(keyDigests_)}});
}

bool Account::hasPassword(std::string_view password) const {
    return crypto_pwhash_str_verify(passwordHash_.c_str(), password.data(), password.size()) == 0;
}

std::string Account::issueKey() {
    Bytes secret{};
    randombytes_buf(secret.data(), secret.size());
    std::string key = hexOf(secret);
    if (keyDigests_.size() >= kKeysKept) keyDigests_.erase(keyDigests_.begin());
    keyDigests_.push_back(digestOf(key));
    return key;
}

bool Account::accepts(std::string_view key) const {
    return std::ranges::count(keyDigests_, digestOf(key)) > 0;
}

}  // namespace standin
