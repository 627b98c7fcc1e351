/*
 * Keeps friends and friend requests in the character's states under one key: of reads them into a
 * book, and saveTo replaces the whole entry with it.
 */
#include "standin/Friendships.h"

#include "standin/Calendar.h"
#include "standin/Reply.h"

namespace standin {

FriendBook FriendBook::of(const Character& owner) {
    FriendBook book;
    const auto state = owner.states.find("friends");
    if (state == owner.states.end()) return book;
    for (const Value& uid : state->second["friends"].elements()) book.friends.insert(uid.whole());
    // Each row is the pair that saveTo writes, read by places counted from 1.
    for (const Value& row : state->second["requests"].elements()) book.requests[row.at(1).whole()] = row.at(2).whole();
    return book;
}

void FriendBook::saveTo(Character& owner) const {
    Value requestRows = Value::list();
    for (const auto& [uid, time] : requests) requestRows.push(listOf(uid, time));
    owner.states["friends"] = Value::object({{"friends", toValue(friends)}, {"requests", requestRows}});
}

void giveSampleFriends(Character& owner, Int now) {
    // Starts from a fresh book, so saving it drops any friends and requests the owner had.
    const FriendBook book{.friends = {10001, 10003, 10004, 10008, 10011},
                          .requests = {{10005, now - 25 * kMinute}, {10014, now - 5 * kHour}}};
    book.saveTo(owner);
}

}  // namespace standin
