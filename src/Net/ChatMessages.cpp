/*
 * Translates between chat frames and typed messages. Decoding picks a reader by the frame's code,
 * and that reader takes the fields strictly in wire order, since each read moves the position on.
 * Posts travel as JSON inside a string field and share one conversion for text and voice lines.
 * The frame builders at the end do the reverse for what the client sends.
 */
#include "Net/ChatMessages.h"

#include "Model/TextRunList.h"
#include "base/Value.h"

namespace game::chat {
namespace {

constexpr Int kSexBytes = 4;
constexpr engine::Color kLineColors[] = {{255, 0, 0}, {0, 0, 0}, {0, 255, 0}};
constexpr engine::Color kOtherLineColor{0, 0, 255};

Post postOf(const Value& record) {
    Post post{.chid = record["chid"].whole(), .cid = record["cid"].whole(), .ts = record["ts"].whole()};
    for (const Value& part : record["content"].elements()) post.content.push_back(part["msg"].text());
    return post;
}

LoginReply readLoginReply(ByteArray2& fields) {
    const Int status = fields.readInt();
    // The middle number is read only to reach the one behind it.
    fields.readInt();
    return {status, fields.readInt()};
}

ChatLine readChatLine(ByteArray2& fields) {
    // Braced initialisers are evaluated from left to right, so number, name and post are read in
    // this order. Parentheses would not guarantee that.
    ChatLine line{{fields.readInt(), fields.readStringUShort()}, Post::parse(fields.readStringUShort())};
    // The sex is an optional tail; with fewer than 4 bytes left it stays unset.
    if (fields.getAvailable() >= kSexBytes) line.sender.sex = fields.readInt();
    return line;
}

ColoredLine readColoredLine(ByteArray2& fields) {
    const Int uid = fields.readInt();
    const Int color = fields.readInt();
    fields.readInt();
    // Colours 0 to 2 pick from the table; -1 or 3 falls back to the other colour, without indexing
    // outside it.
    const bool listed = color >= 0 && color < std::ssize(kLineColors);
    return {{uid, fields.readStringUShort()}, listed ? kLineColors[color] : kOtherLineColor, fields.readStringUShort()};
}

std::optional<Message> readBroadcast(ByteArray2& fields) {
    engine::TextRuns runs = readTextRunList(fields.readStringUShort());
    if (runs.empty()) return std::nullopt;
    return Broadcast{std::move(runs)};
}

std::optional<Message> readVoiceLine(ByteArray2& fields) {
    const Int uid = fields.readInt();
    const Int sex = fields.readInt();
    Sender sender{uid, fields.readStringUShort()};
    const Value post = Value::parse(fields.readStringUShort());
    // Either key is enough to keep the line; it is discarded only when both are absent.
    if (post["url"].absent() && post["time"].absent()) return std::nullopt;
    // The sex stands in every frame, but counts only in those that go on behind the post.
    if (fields.getAvailable() >= kSexBytes) sender.sex = sex;
    return VoiceLine{std::move(sender), postOf(post), post["time"].num()};
}

}  // namespace

Post Post::parse(std::string_view json) {
    return postOf(Value::parse(json));
}

std::string Post::dump() const {
    Value parts = Value::list();
    // Each text is wrapped in an object under "msg", the shape that parsing expects.
    for (const std::string& text : content) parts.push(Value::object({{"msg", text}}));
    Value record = Value::object({{"content", parts}});
    for (const auto& [key, number] : {std::pair{"chid", chid}, {"cid", cid}, {"ts", ts}}) {
        if (number != 0) record.set(key, number);
    }
    return record.dump();
}

std::optional<Message> decode(ChatFrame frame) {
    switch (frame.code) {
        case kLoginReply: return readLoginReply(frame.fields);
        case kChatLine: return readChatLine(frame.fields);
        case kColoredLine: return readColoredLine(frame.fields);
        case kBroadcast: return readBroadcast(frame.fields);
        case kVoiceLine: return readVoiceLine(frame.fields);
        default: return std::nullopt;
    }
}

ChatFrame loginFrame(Int uid, Int clientConstant, Int lastClubLineTime) {
    return {kLogin, ByteArray2().writeInt(uid).writeInt(clientConstant).writeInt(lastClubLineTime)};
}

ChatFrame textPostFrame(Int uid, const Post& post) {
    return {kTextPost, ByteArray2().writeInt(uid).writeStringUShort(post.dump())};
}

ChatFrame clubChangeFrame(Int uid, Int cid) {
    return {kClubChange, ByteArray2().writeInt(uid).writeInt(cid)};
}

}  // namespace game::chat
