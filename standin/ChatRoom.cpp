/*
 * Runs the chat on plain bytes: `receive` cuts them into frames, and a login or a post appends
 * replies to the outboxes of the seats concerned, which the transport empties. A login ties a seat
 * to a character of the world, and until then the seat hears nothing and may not post. Recent
 * lines are kept in a short history that is replayed at login. Bad input ends in an exception,
 * which `receive` turns into a hang-up for that one client.
 */
#include "standin/ChatRoom.h"

#include <fmt/core.h>

#include <stdexcept>

#include "base/Log.h"
#include "engine/Clock.h"
#include "standin/Calendar.h"
#include "standin/Reply.h"
#include "standin/World.h"

namespace standin {
namespace {

constexpr std::size_t kHistoryLines = 20;
// Counted in bytes of the JSON text, not in visible characters.
constexpr std::size_t kLongestPost = 1000;
constexpr Int kRed = 0;

struct SmallTalk {
    Int uid;
    Int minutesAgo;
    const char* text;
};
// Oldest first, since the history is replayed from the front and also dropped from there.
// `frameOf` looks senders up without a check, so these uids must exist in the world.
constexpr SmallTalk kSmallTalk[] = {
    {10014, 42, "Wie besiegt man den Wächter?"},
    {10001, 40, "Erst die Waffe verstärken!"},
    {10005, 17, "Suche eine aktive Gilde."},
    {10004, 3, "Wer kommt mit in die Arena?"},
};

ChatFrame systemLine(const std::string& text) {
    ByteArray2 fields;
    fields.writeInt(chat::kSystemUid).writeInt(kRed).writeInt(0).writeStringUShort("Herold").writeStringUShort(text);
    return {chat::kColoredLine, fields};
}

/// In a colour that can be read both on the dark banner and in the light log.
ChatFrame broadcast(const std::string& text) {
    const Value run = Value::object({{"text", text}, {"color", listOf(214, 96, 0)}});
    return {chat::kBroadcast, ByteArray2().writeStringUShort(listOf(run).dump())};
}

}  // namespace

ChatRoom::ChatRoom(const World& world, const engine::Clock& clock, Int clientConstant)
    : world_(world), clock_(clock), clientConstant_(clientConstant) {
    for (const auto& [uid, minutesAgo, text] : kSmallTalk) {
        history_.push_back({uid, {.content = {text}, .ts = now() - minutesAgo * kMinute}});
    }
}

// Ids count up from 1 and are not reused, so a stale id cannot hit somebody else's seat.
Int ChatRoom::join() {
    seats_[++lastSeat_] = {};
    return lastSeat_;
}

void ChatRoom::leave(Int seat) {
    seats_.erase(seat);
}

bool ChatRoom::receive(Int id, std::string_view bytes) try {
    Seat& seat = seats_.at(id);
    // The bytes may end in the middle of a frame or hold several. The reader keeps the rest for
    // the next call.
    seat.reader.append(bytes);
    // A change of club needs no handling, since the ledger has it already.
    while (std::optional<ChatFrame> frame = seat.reader.next()) {
        if (frame->code == chat::kLogin) logIn(seat, frame->fields);
        if (frame->code == chat::kTextPost) publish(seat, frame->fields);
    }
    return !seat.reader.broken();
} catch (const std::exception& error) {
    cclog("standin: chat client dropped: {}", std::string(error.what()));
    return false;
}

void ChatRoom::logIn(Seat& seat, ByteArray2& fields) {
    const Character* player = world_.find(fields.readInt());
    if (fields.readInt() != clientConstant_ || !player) throw std::runtime_error("the login is not valid");
    const Int lastClubLineTime = fields.readInt();
    // Must come before the replay, because `hears` turns away a seat whose uid is 0.
    seat.uid = player->uid;

    const ByteArray2 reply = ByteArray2().writeInt(kSuccess).writeInt(seat.uid).writeInt(player->cid);
    seat.outbox += ChatFrame{chat::kLoginReply, reply}.bytes();
    for (const Line& line : history_) {
        // A club line is skipped if the client has it: with a last time of 500, one from 500 is
        // left out and one from 501 is sent. World lines are sent again in any case.
        const bool known = line.post.cid != 0 && line.post.ts <= lastClubLineTime;
        if (!known && hears(seat, line.post.cid)) seat.outbox += frameOf(line).bytes();
    }
    seat.outbox += systemLine(fmt::format("Willkommen, {}!", player->uname)).bytes();
}

void ChatRoom::publish(const Seat& seat, ByteArray2& fields) {
    const Int uid = fields.readInt();
    const std::string json = fields.readStringUShort();
    if (seat.uid == 0 || uid != seat.uid || json.size() > kLongestPost)
        throw std::runtime_error("the post is not valid");
    Line line{uid, chat::Post::parse(json)};
    // A post to a club other than the sender's own is dropped quietly, and the connection stays.
    if (!hears(seat, line.post.cid)) return;

    // At the login a banner would cover the top of the hub.
    if (greeted_.insert(uid).second) sendToAll(broadcast("Willkommen im Chat, " + world_.find(uid)->uname + "!"), 0);
    // Only a line from the history shows its age.
    line.post.ts = 0;
    sendToAll(frameOf(line), line.post.cid);
    // The stored copy needs its real time, for the comparison in `logIn`.
    line.post.ts = now();
    history_.push_back(std::move(line));
    if (history_.size() > kHistoryLines) history_.pop_front();
}

void ChatRoom::sendToAll(const ChatFrame& frame, Int cid) {
    for (auto& [id, seat] : seats_) {
        if (hears(seat, cid)) seat.outbox += frame.bytes();
    }
}

bool ChatRoom::hears(const Seat& seat, Int cid) const {
    // The uid test comes first because it guards the lookup. The club is asked of the world each
    // time, so a change of club counts at once.
    return seat.uid != 0 && (cid == 0 || cid == world_.find(seat.uid)->cid);
}

ChatFrame ChatRoom::frameOf(const Line& line) const {
    const Character& sender = *world_.find(line.uid);
    // Works on a copy, so the history keeps the post as it was, while name and title are those of
    // the moment of sending.
    chat::Post post = line.post;
    post.chid = sender.nowchid;
    ByteArray2 fields;
    fields.writeInt(sender.uid).writeStringUShort(sender.uname).writeStringUShort(post.dump()).writeInt(sender.sex);
    return {chat::kChatLine, fields};
}

Int ChatRoom::now() const {
    return floorOf(clock_.wallTime());
}

}  // namespace standin
