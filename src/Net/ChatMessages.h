#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Net/ChatFrame.h"
#include "engine/TextRun.h"

/// What the chat's frames say.
namespace game::chat {

// The client's codes.
inline constexpr Int kLogin = 4;
inline constexpr Int kTextPost = 16;
inline constexpr Int kClubChange = 19;
// The server's codes.
inline constexpr Int kLoginReply = 1005;
inline constexpr Int kChatLine = 1022;
inline constexpr Int kColoredLine = 1023;
inline constexpr Int kBroadcast = 1024;
inline constexpr Int kVoiceLine = 1025;

/// The sender of the server's own lines.
inline constexpr Int kSystemUid = 0;

/// The JSON object inside a line. A number of 0 stands for none and is not written.
struct Post {
    std::vector<std::string> content;
    Int chid = 0;  ///< The sender's title.
    Int cid = 0;   ///< The club of a club line.
    Int ts = 0;    ///< When it was posted.

    /// Throws when the text is not JSON.
    static Post parse(std::string_view json);
    std::string dump() const;
};

struct Sender {
    Int uid = 0;
    std::string name;
    std::optional<Int> sex;
};

struct LoginReply {
    Int status = 0;
    Int cid = 0;
};

struct ChatLine {
    Sender sender;
    Post post;
};

struct ColoredLine {
    Sender sender;
    engine::Color color;
    std::string text;
};

struct Broadcast {
    engine::TextRuns runs;
};

/// The recording itself is never fetched, so its address is not kept.
struct VoiceLine {
    Sender sender;
    Post post;
    double milliseconds = 0;
};

using Message = std::variant<LoginReply, ChatLine, ColoredLine, Broadcast, VoiceLine>;

/// Nothing for an unknown code, a broadcast without runs and a voice line without a recording. Throws when a field is
/// cut off or a post is not JSON.
std::optional<Message> decode(ChatFrame frame);

ChatFrame loginFrame(Int uid, Int clientConstant, Int lastClubLineTime);
ChatFrame textPostFrame(Int uid, const Post& post);
ChatFrame clubChangeFrame(Int uid, Int cid);

}  // namespace game::chat
