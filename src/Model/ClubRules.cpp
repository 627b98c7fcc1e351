/*
 * Computes the prices, rewards and skill ids of a club and words a member's absence, all from the
 * arguments alone. The price formulas calculate in `double` and return to `Int` only at the end.
 */
#include "Model/ClubRules.h"

#include <fmt/core.h>

#include "Model/ClubRecords.h"
#include "Model/Colors.h"
#include "Model/TimeFormats.h"

namespace game {
namespace {

constexpr Int kSkillIdsPerLine = 100;
constexpr Int kLongestAbsenceDays = 10;
constexpr engine::Color kAway{207, 207, 207};
constexpr engine::Color kLongGone{135, 135, 135};

/// What repeated purchases add to a price: 0, 100, 300, 600 and so on.
double surcharge(Int purchases) {
    const auto n = static_cast<double>(purchases);
    // The sum of 100, 200 and so on up to 100 times `n`.
    return 50 * n * (n + 1);
}

}  // namespace

Int clubBossPrice(Int buyboss) {
    // After two purchases the price is 100 + 300 = 400.
    return wholePart(100 + surcharge(buyboss));
}

Int clubBossReward(Int bosslv) {
    const auto level = static_cast<double>(bosslv);
    // The bonus moves in steps of 100: level 15 gives 400, as 225 / 250 rounds down to 0, and
    // level 16 gives 500.
    return 100 * (4 + floorOf(level * level / 250));
}

Int percentOf(Int part, Int whole) {
    return whole == 0 ? 0 : floorOf(100 * static_cast<double>(part) / static_cast<double>(whole));
}

Int clubShopLevelCost(Int level) {
    const auto n = static_cast<double>(level);
    // Levels 1 to 4 cost 900, 2000, 3500 and 5400.
    return wholePart(900 + 1100 * (n - 1) + 200 * (n - 2) * (n - 1));
}

Int clubShopDiscount(Int shoplv) {
    return 5 * shoplv;
}

Int clubGoodPrice(Int basePrice, Int purchases, Int shoplv) {
    const auto percent = static_cast<double>(100 - clubShopDiscount(shoplv));
    // The discount covers the surcharge too: base 200, one purchase and shop level 2 give (200 +
    // 100) * 90 / 100 = 270.
    return floorOf((static_cast<double>(basePrice) + surcharge(purchases)) * percent / 100);
}

Int clubSkillLevel(Int sid) {
    return sid > 0 ? sid % kSkillIdsPerLine : 0;
}

Int nextClubSkill(Int line, Int sid) {
    return clubSkillLevel(sid) == 0 ? line * kSkillIdsPerLine + 1 : sid + 1;
}

LastSeen lastSeen(Int secondsAgo) {
    // The limits are tested from the shortest up, so each branch can rely on the earlier ones
    // having failed.
    if (secondsAgo < kOnlineSeconds) return {"Online", UICommon::Green};
    if (secondsAgo < kSecondsPerHour) return {fmt::format("vor {}M", secondsAgo / kSecondsPerMinute), kAway};
    if (secondsAgo < kSecondsPerDay) return {fmt::format("vor {}H", secondsAgo / kSecondsPerHour), kAway};
    const Int days = secondsAgo / kSecondsPerDay;
    return days < kLongestAbsenceDays ? LastSeen{fmt::format("vor {}D", days), kAway} : LastSeen{"vor 10D", kLongGone};
}

}  // namespace game
