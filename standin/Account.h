#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "standin/Vocabulary.h"

namespace standin {

/// A login and its characters. Neither the password nor a session key is kept in the clear.
class Account {
public:
    /// A cheap hash is only for a ledger that never reaches a disk.
    enum class HashCost { Cheap, Real };

    Account(std::string name, std::string_view password, HashCost cost);
    static Account from(const Value& saved);
    Value save() const;

    const std::string& name() const { return name_; }
    bool hasPassword(std::string_view password) const;

    /// A fresh session key. The few before it stay good, so that two clients can share an account.
    std::string issueKey();
    bool accepts(std::string_view key) const;

    std::vector<Int> uids;

private:
    Account() = default;

    std::string name_;
    std::string passwordHash_;
    std::vector<std::string> keyDigests_;
};

}  // namespace standin
