#pragma once

#include <string>
#include <string_view>

#include "standin/Vocabulary.h"

namespace standin {

/// Where clients reach the stand-in; the server list hands it out.
struct Address {
    std::string url = "http://127.0.0.1";
    /// Host and port of the chat server, joined by a colon.
    std::string chat;
};

/// The path below `Address::url` that takes commands.
inline constexpr std::string_view kCommandPath = "/game";

bool isConfigurationPath(std::string_view path);

/// The configuration endpoint's reply to a query.
Value answerConfiguration(const Value& query, const Address& address);

}  // namespace standin
