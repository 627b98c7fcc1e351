/*
 * Keeps the friend lists and the open requests between players. A friendship stands in the books
 * of both sides, so making or ending one edits two characters, while a request stands only in the
 * book of the player who was asked. Changes pass through editBook, which loads a book, alters it
 * and saves it.
 */
#include "Model/PlayerBrief.h"
#include "standin/Call.h"
#include "standin/Duels.h"
#include "standin/Friendships.h"
#include "standin/World.h"

namespace standin {
namespace {

constexpr std::size_t kMostFriends = 20;

Value listFriends(Call& call) {
    Value rows = Value::list();
    for (const Int uid : FriendBook::of(call.me).friends) {
        const Character& other = call.player(uid);
        const Int logid = todaysDuel(call, uid);
        // Adds the number of today's duel, if there was one, so that its log can be opened from
        // the list.
        rows.push(
            with(other.brief(), {{"tsleft", call.now - other.lastSeen}, {"pk", logid == 0 ? 0 : 1}, {"logid", logid}}));
    }
    return ok(rows, kMostFriends);
}

Value listRequests(Call& call) {
    Value rows = Value::list();
    for (const auto& [uid, time] : FriendBook::of(call.me).requests) {
        rows.push(with(call.player(uid).brief(), {{"tsleft", call.now - time}}));
    }
    return ok(rows);
}

// Saving comes last, so a change that fails a requirement never reaches the owner.
void editBook(Character& owner, const std::function<void(FriendBook&)>& change) {
    FriendBook book = FriendBook::of(owner);
    change(book);
    book.saveTo(owner);
}

void befriend(Call& call, Int uid) {
    // Runs twice with the roles swapped, once for each book.
    for (const auto& [owner, other] : {std::pair{call.me.uid, uid}, {uid, call.me.uid}}) {
        editBook(call.editPlayer(owner), [other = other](FriendBook& book) {
            // Clears a request in either direction, so two players who asked each other keep none
            // open.
            book.requests.erase(other);
            book.friends.insert(other);
            // Checked after the insertion: the twentieth friend fits and the next fails. The limit
            // holds for the other player's book too.
            require(book.friends.size() <= kMostFriends, "Die Freundesliste ist voll.");
        });
    }
}

Value request(Call& call) {
    const Int uid = call.player(call.whole(1)).uid;
    require(uid >= kFirstHumanUid && uid != call.me.uid, "Mit diesem Spieler kannst Du Dich nicht anfreunden.");
    require(!FriendBook::of(call.me).friends.contains(uid), "Ihr seid bereits befreundet.");
    // Players below kFirstAccountUid become friends at once, without a request to accept.
    if (uid < kFirstAccountUid) {
        befriend(call, uid);
    } else {
        // Requests are keyed by the sender, so asking again only renews the time.
        editBook(call.editPlayer(uid), [&call](FriendBook& book) { book.requests[call.me.uid] = call.now; });
    }
    return ok();
}

Value decline(Call& call) {
    editBook(call.me, [&call](FriendBook& book) {
        require(book.requests.erase(call.whole(1)) > 0, "Diese Anfrage gibt es nicht mehr.");
    });
    return ok();
}

Value accept(Call& call) {
    // Needed here because befriend itself does not ask for a request.
    require(FriendBook::of(call.me).requests.contains(call.whole(1)), "Diese Anfrage gibt es nicht mehr.");
    befriend(call, call.whole(1));
    return ok();
}

Value unfriend(Call& call) {
    const Int uid = call.whole(1);
    // The caller's book goes first, and its check stops the command before the other book is
    // touched.
    editBook(call.me, [uid](FriendBook& book) { require(book.friends.erase(uid) > 0, "Ihr seid nicht befreundet."); });
    editBook(call.editPlayer(uid), [&call](FriendBook& book) { book.friends.erase(call.me.uid); });
    return ok();
}

}  // namespace

void addFriends(Router& router) {
    router.add("friendList", listFriends);
    router.add("friendReqlist", listRequests);
    router.add("reqFriend", request);
    router.add("addFriend", accept);
    router.add("delReqFriend", decline);
    router.add("delFriend", unfriend);
    router.add("findFriend", [](Call& call) { return ok(call.player(call.whole(1)).brief()); });
}

}  // namespace standin
