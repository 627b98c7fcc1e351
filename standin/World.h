#pragma once

#include <map>
#include <string>
#include <vector>

#include "standin/Account.h"
#include "standin/Character.h"

namespace standin {

/// The ids below belong to the seeded players.
inline constexpr Int kFirstAccountUid = 20001;

/// The whole ledger: accounts, characters and what the features keep for everyone.
class World {
public:
    /// `saved` is what `save` gave, or absent for a new world.
    World(const ConfigData& tables, const Value& saved, Int now);
    Value save() const;

    const ConfigData& tables() const { return tables_; }

    /// Null for an unknown name.
    Account* account(const std::string& name);
    Account& open(Account account);
    /// Whether the key opens the account that owns the character.
    bool admits(Int uid, std::string_view key) const;

    /// A blank character of that account.
    Character& addCharacter(Account& owner);
    /// An account's character or a seeded player; null for an unknown id.
    const Character* find(Int uid) const;
    /// Throws for an unknown id.
    Character& edit(Int uid);
    /// Everyone who has a class, seeded players included, by ascending id.
    std::vector<const Character*> players() const;

    States states;

private:
    const std::map<Int, Character>& seeded() const;

    const ConfigData& tables_;
    Int startTime_;
    std::map<std::string, Account> accounts_;
    /// A seeded player is copied here, and so saved, only once something about it changes.
    std::map<Int, Character> characters_;
    mutable std::map<Int, Character> seeded_;
};

}  // namespace standin
