#pragma once

#include "Net/ChatMessages.h"
#include "UI/Chat/RichTextScroll.h"

/// How the chat's messages read in a log.
namespace game {

struct ConfigData;

inline constexpr Color kChatGreen{0, 183, 0};

/// `now` is the device's time.
LogLine logLineOf(const ConfigData& tables, const chat::ChatLine& line, double now);
LogLine logLineOf(const ConfigData& tables, const chat::VoiceLine& line);
LogLine logLineOf(const chat::ColoredLine& line);

}  // namespace game
