#include "standin/Friendships.h"

#include "standin/Calendar.h"
#include "standin/Reply.h"

namespace standin {

FriendBook FriendBook::of(const Character& owner) {
    FriendBook book;
    const auto state = owner.states.find("friends");
    if (state == owner.states.end()) return book;
    for (const Value& row : state->second["friends"].elements()) {
        book.friends[row.at(1).whole()] = {row.at(2).whole(), row.at(3).whole()};
    }
    for (const Value& row : state->second["requests"].elements()) book.requests[row.at(1).whole()] = row.at(2).whole();
    return book;
}

void FriendBook::saveTo(Character& owner) const {
    Value friendRows = Value::list();
    Value requestRows = Value::list();
    for (const auto& [uid, duel] : friends) friendRows.push(listOf(uid, duel.day, duel.logid));
    for (const auto& [uid, time] : requests) requestRows.push(listOf(uid, time));
    owner.states["friends"] = Value::object({{"friends", friendRows}, {"requests", requestRows}});
}

void noteDuel(Character& challenger, Int friendUid, Int logid, Int now) {
    FriendBook book = FriendBook::of(challenger);
    require(book.friends.contains(friendUid), "Ihr seid nicht befreundet.");
    require(book.friends[friendUid].day != dayOf(now), "Ihr habt euch heute schon duelliert.");
    book.friends[friendUid] = {dayOf(now), logid};
    book.saveTo(challenger);
}

void giveSampleFriends(Character& owner, Int now) {
    const FriendBook book{.friends = {{10001, {}}, {10003, {}}, {10004, {dayOf(now), 1}}, {10008, {}}, {10011, {}}},
                          .requests = {{10005, now - 25 * kMinute}, {10014, now - 5 * kHour}}};
    book.saveTo(owner);
}

}  // namespace standin
