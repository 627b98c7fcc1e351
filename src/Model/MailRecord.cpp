/*
 * Reads and writes mails and turns them into coloured text. `mtype` decides what the other fields
 * mean: `mailText` chooses the renderer by it, and only a notice yields items or shows a reward.
 * The renderers return runs that follow one another directly, so spaces and line breaks are part
 * of the texts.
 */
#include "Model/MailRecord.h"

#include <fmt/core.h>

#include "Model/Colors.h"
#include "Model/ConfigData.h"
#include "Model/Quality.h"
#include "Model/TimeFormats.h"
#include "base/Value.h"

namespace game {
namespace {

using engine::TextRun;
using engine::TextRuns;

constexpr double kNoticeSize = 20;
constexpr double kMessageSize = 25;
constexpr engine::Color kLightBlue = UICommon::Blue3;

TextRun notice(std::string text, engine::Color color = UICommon::White) {
    return {std::move(text), kNoticeSize, color};
}

TextRuns noticeText(const ConfigData& config, const MailRecord& mail) {
    TextRuns runs{notice(mail.mcontent + "\n")};
    if (!mail.hasReward()) return runs;
    runs.push_back(notice("Belohnung:\n"));
    // Adds a label and its amount as two neighbouring runs, since a run has just one colour.
    const auto list = [&runs](std::string label, std::string amount) {
        runs.push_back(notice(std::move(label), kLightBlue));
        runs.push_back(notice(std::move(amount), UICommon::Green));
    };
    // Amounts of 0 are left out, so a mail with essence alone lists only that.
    if (mail.ucoin > 0) list("Mehr Gold erforderlich: ", fmt::format("{} ", mail.ucoin));
    if (mail.ug > 0) list("Edelsteine*", fmt::format("{} ", mail.ug));
    if (mail.us > 0) list("Essenz", std::to_string(mail.us));
    // Going through `items()` instead of `itemid` makes an honor mail list its reputation as well.
    for (const ItemStack& stack : mail.items()) {
        list(" " + config.cfg_item.orBlank(stack.itemid).name, fmt::format("*{}", stack.count));
    }
    return runs;
}

TextRuns titleText(const ConfigData& config, Int chid) {
    if (chid <= 0) return {};
    const TextRun greeting = notice("Gratulation! Du hast einen neuen Titel erhalten -");
    const Title title = getChengHao(config, chid);
    // A title that the config lacks still gets the greeting, with a note in place of its name and
    // tips.
    if (!title.row) return {greeting, notice("Der Titel wird in der neuesten Version verfügbar sein.")};
    return {greeting, notice(title.row->name + "\n", title.color), notice(title.row->tips + "\n"),
            notice("Du kannst Deinen Titel auf der My Info Seite festlegen.")};
}

TextRuns messageText(const MailRecord& mail, double now) {
    // `now` and `ts` must be in the same unit, as their plain difference is the age.
    const std::string age = timeFormatMin(now - static_cast<double>(mail.ts));
    return {{fmt::format("{} vorher von {}.\n", age, mail.mtitle), kMessageSize, UICommon::White},
            {mail.mcontent + "\n", kMessageSize, kLightBlue}};
}

}  // namespace

std::vector<ItemStack> MailRecord::items() const {
    // A notice may carry currency alone; its `itemid` is then not positive and the list stays
    // empty.
    if (mtype != kMailNotice || itemid <= 0) return {};
    // A count of 50 gives two stacks, 50 honor and 50 reputation.
    if (itemid == kItemHonor) return {{kItemHonor, count}, {kItemReputation, count}};
    return {{itemid, count}};
}

MailRecord MailRecord::from(const Value& record) {
    return {
        .mid = record["mid"].whole(),
        .mtype = record["mtype"].whole(),
        .mtitle = record["mtitle"].text(),
        .mcontent = record["mcontent"].text(),
        .ts = record["ts"].whole(),
        .ucoin = record["ucoin"].whole(),
        .ug = record["ug"].whole(),
        .us = record["us"].whole(),
        .itemid = record["itemid"].whole(),
        .count = record["count"].whole(),
    };
}

// Writes the same keys that `from` reads, so a mail survives the round trip. A new field has to be
// added in both, or it is lost here.
Value MailRecord::toValue() const {
    return Value::object({{"mid", mid},
                          {"mtype", mtype},
                          {"mtitle", mtitle},
                          {"mcontent", mcontent},
                          {"ts", ts},
                          {"ucoin", ucoin},
                          {"ug", ug},
                          {"us", us},
                          {"itemid", itemid},
                          {"count", count}});
}

TextRuns mailText(const ConfigData& config, const MailRecord& mail, double now) {
    switch (mail.mtype) {
        case kMailTitle: return titleText(config, mail.count);
        case kMailMessage: return messageText(mail, now);
        // Team-battle and duel mails end up here as well. `hasReward` is false for them, so they
        // show only their content, even if reward fields are set.
        default: return noticeText(config, mail);
    }
}

}  // namespace game
