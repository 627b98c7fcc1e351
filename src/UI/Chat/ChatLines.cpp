/*
 * Turns received messages into log lines without touching a widget. Text and voice lines share an
 * opening made of club tag, title, sex icon and sender name; the first then gains its content and
 * age, the second the length of its recording. Coloured lines skip that opening.
 */
#include "UI/Chat/ChatLines.h"

#include "Model/Colors.h"
#include "Model/ConfigRows.h"
#include "Model/Quality.h"
#include "Model/TimeFormats.h"
#include "base/Log.h"

namespace game {
namespace {

constexpr const char* kColon = "：";
constexpr Color kAgeColor{128, 128, 128};
constexpr Int kMale = 1;
constexpr Int kFemale = 2;

std::string sexIcon(const chat::Sender& sender) {
    // An unset sex and the system sender give no icon without a log entry; an unknown number is
    // logged first.
    if (!sender.sex || sender.uid == chat::kSystemUid) return {};
    if (sender.sex == kMale) return "res/ui/images/img_284.png";
    if (sender.sex == kFemale) return "res/ui/images/img_283.png";
    cclog("incorrect sex: {}", *sender.sex);
    return {};
}

/// Everything up to the colon.
LogLine opening(const ConfigData& tables, const chat::Sender& sender, const chat::Post& post, Color color) {
    // The runs start with the name, so callers must append to them and not replace them.
    LogLine line{.icon = sexIcon(sender), .runs = {{.text = sender.name + kColon, .color = color}}};
    if (post.cid != 0) line.lead.push_back({.text = " [Gilde]", .color = kChatGreen});
    if (const Title title = getChengHao(tables, post.chid); title.row) {
        line.lead.push_back({.text = "[" + title.row->name + "]", .color = title.color});
    }
    return line;
}

}  // namespace

LogLine logLineOf(const ConfigData& tables, const chat::ChatLine& line, double now) {
    const Color color = line.sender.uid == chat::kSystemUid ? UICommon::Red : engine::kBlack;
    LogLine entry = opening(tables, line.sender, line.post, color);
    for (const std::string& text : line.post.content) entry.runs.push_back({.text = text, .color = color});
    // A time of 0 or less means no age is shown. With now at 1000 and a time of 940, the age is
    // made from 60.
    if (line.post.ts > 0) {
        const std::string age = timeAgoStr(now - static_cast<double>(line.post.ts));
        entry.runs.push_back({.text = "[" + age + "]", .color = kAgeColor});
    }
    return entry;
}

LogLine logLineOf(const ConfigData& tables, const chat::VoiceLine& line) {
    LogLine entry = opening(tables, line.sender, line.post, engine::kBlack);
    entry.voiceMilliseconds = line.milliseconds;
    return entry;
}

LogLine logLineOf(const chat::ColoredLine& line) {
    // Name and text form a single run and so share the colour of the line.
    return {.runs = {{.text = line.sender.name + kColon + line.text, .color = line.color}}};
}

}  // namespace game
