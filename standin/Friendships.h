#pragma once

#include <map>
#include <set>

#include "standin/Character.h"

namespace standin {

/// Whom one character knows. Changes count once they are saved.
struct FriendBook {
    static FriendBook of(const Character& owner);
    void saveTo(Character& owner) const;

    std::set<Int> friends;
    /// Who has asked, and when.
    std::map<Int, Int> requests;
};

/// Some seeded players as friends, and some who ask.
void giveSampleFriends(Character& owner, Int now);

}  // namespace standin
