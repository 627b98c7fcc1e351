#pragma once

#include "Model/PlayerBrief.h"
#include "base/Value.h"

namespace game {

/// A friend, or a player who asks to become one.
struct FriendRecord : PlayerBrief {
    Int tsleft = 0;  ///< Seconds since a friend was last online; of a request, its age.
    Int pk = 0;      ///< 0 while a duel can be started.
    Int logid = 0;   ///< The last duel.

    static FriendRecord from(const Value& record) {
        return {PlayerBrief::from(record), record["tsleft"].whole(), record["pk"].whole(), record["logid"].whole()};
    }
};

}  // namespace game
