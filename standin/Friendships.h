#pragma once

#include <map>

#include "standin/Character.h"

namespace standin {

/// Whom one character knows. Changes count once they are saved.
struct FriendBook {
    struct LastDuel {
        Int day = 0;
        Int logid = 0;
    };

    static FriendBook of(const Character& owner);
    void saveTo(Character& owner) const;

    std::map<Int, LastDuel> friends;
    /// Who has asked, and when.
    std::map<Int, Int> requests;
};

/// Uses up today's duel against a friend and keeps its log for the friend list. Refuses a stranger and a second duel.
void noteDuel(Character& challenger, Int friendUid, Int logid, Int now);

/// Some seeded players as friends, and some who ask. Today's duel against one of them has the log id 1.
void giveSampleFriends(Character& owner, Int now);

}  // namespace standin
