#pragma once

#include <string>
#include <vector>

#include "Model/ItemStack.h"
#include "engine/TextRun.h"

namespace game {

struct ConfigData;

// `mtype` of a mail, each with what its `count` is.
inline constexpr Int kMailNotice = 0;      ///< The number of items.
inline constexpr Int kMailTeamBattle = 1;  ///< The report's id.
inline constexpr Int kMailTitle = 2;       ///< The title's id.
inline constexpr Int kMailMessage = 3;     ///< The sender's id.
inline constexpr Int kMailDuel = 4;        ///< The log's id.

inline constexpr std::size_t kLongestMailBytes = 120;

struct MailRecord {
    Int mid = 0;
    Int mtype = kMailNotice;
    std::string mtitle;  ///< The name of a message's sender.
    std::string mcontent;
    Int ts = 0;  ///< When a message was sent.
    Int ucoin = 0;
    Int ug = 0;
    Int us = 0;  ///< Essence.
    Int itemid = 0;
    Int count = 0;

    bool hasReward() const { return mtype == kMailNotice && (ucoin > 0 || ug > 0 || us > 0 || itemid > 0); }
    /// Such a mail is claimed, any other is deleted.
    bool claimable() const { return hasReward() || mtype == kMailTitle; }
    /// Honor comes with as much reputation.
    std::vector<ItemStack> items() const;

    static MailRecord from(const Value& record);
    Value toValue() const;
};

/// What the mailbox shows of a mail, for a dark ground. `now` is the device's time.
engine::TextRuns mailText(const ConfigData& config, const MailRecord& mail, double now);

}  // namespace game
