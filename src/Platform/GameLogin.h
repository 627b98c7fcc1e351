#pragma once

#include <string>
#include <vector>

#include "Model/AccountEntry.h"
#include "base/Value.h"

namespace game {

/// What a successful "loginAccount" gives: a session key, or else the account's characters, each with its own.
struct GameLogin {
    static GameLogin from(const Payload& reply);

    Int loginUid = 0;
    /// Empty when the server sent a list.
    std::string uidkey;
    std::vector<AccountEntry> characters;
};

}  // namespace game
