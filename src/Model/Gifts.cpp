/*
 * Reads gift records and purchase state from the server's replies, puts the gift list in order and
 * words rewards as coloured lines. Previewed and real pieces are first brought into one
 * `PieceOutline`, so that `describe` words both alike. Other items take a separate path, and a
 * code gift builds its receipt from its amounts.
 */
#include "Model/Gifts.h"

#include <fmt/core.h>

#include <algorithm>
#include <tuple>

#include "Model/Colors.h"
#include "Model/ConfigData.h"
#include "Model/Formulas.h"
#include "Model/Quality.h"
#include "Model/User.h"
#include "base/Value.h"

namespace game {
namespace {

constexpr Int kHighestShownLevel = 70;
constexpr engine::Color kItemColor{0, 232, 58};

constexpr FixedTable<std::string_view, 5> kQualityWords{{{kQualityWhite, "Weiß"},
                                                         {kQualityGreen, "Grün"},
                                                         {kQualityBlue, "Blau"},
                                                         {kQualityPurple, "Lila"},
                                                         {kQualityOrange, "Orange"}}};

/// What a preview and a real piece have in common.
struct PieceOutline {
    // `giftCaption` and `giftReceipt` fill these by position, so a new order must be carried over
    // there; the compiler would not notice two swapped numbers.
    Int level;
    Int sockets;
    Int quality;
    bool artifact;
    Int slot;
};

// The level is shown as its step and at most as 70: 43 appears as 40, and 85 as 70. An artifact is
// red and named as such whatever its quality.
RewardNotice describe(const PieceOutline& piece) {
    return {fmt::format("Lv.{} {} {} {} ", std::min(levelStep(piece.level), kHighestShownLevel),
                        piece.sockets > 0 ? fmt::format("Sockel: {}", piece.sockets) : "",
                        piece.artifact ? "Artefakt" : kQualityWords[piece.quality],
                        ConfigData::cfg_equip_etype[piece.slot]),
            piece.artifact ? UICommon::Red : starToColor(piece.quality)};
}

/// Higher comes first.
auto listRank(const GiftRecord& gift) {
    // A higher `stat` wins, then growth gifts, then charge gifts. The negated id makes those two
    // run upwards while the others run downwards: at equal `stat` the order is 10001, 10002,
    // 200001, 60002, 60001.
    return std::tuple(gift.stat, gift.band() == GiftRecord::kGrowth, gift.band() == GiftRecord::kCharge,
                      gift.band() == GiftRecord::kGrowth || gift.band() == GiftRecord::kCharge ? -gift.gid : gift.gid);
}

}  // namespace

GiftRecord GiftRecord::from(const Value& record) {
    GiftRecord entry{.gid = record["gid"].whole(),
                     .stat = record["stat"].whole(),
                     .pindex = record["pindex"].whole(),
                     .name = record["name"].text(),
                     .gift = record["gift"].records<ItemStack>()};
    // Stacks with a zero or negative id go here, so `toValue` does not write them back.
    std::erase_if(entry.gift, [](const ItemStack& stack) { return stack.itemid <= 0; });
    return entry;
}

Value GiftRecord::toValue() const {
    // The member `toValue` hides the free function of that name, hence the `game::`.
    return Value::object(
        {{"gid", gid}, {"stat", stat}, {"pindex", pindex}, {"name", name}, {"gift", game::toValue(gift)}});
}

std::vector<GiftRecord> listedGifts(const Value& records) {
    std::vector<GiftRecord> gifts = records.records<GiftRecord>();
    std::erase_if(gifts, [](const GiftRecord& gift) { return gift.band() == GiftRecord::kEvent; });
    std::ranges::stable_sort(gifts, std::ranges::greater{}, listRank);
    return gifts;
}

void copyPurchaseState(User& user, const Value& listing) {
    // An absent element leaves the user's present value as it was.
    user.paygift = listing.at(3).wholeIfPresent().value_or(user.paygift);
    user.mooncard = listing.at(4).wholeIfPresent().value_or(user.mooncard);
}

RewardNotice giftCaption(const ConfigData& tables, const ItemStack& reward) {
    if (!reward.preview) return {fmt::format("{}*{}  ", tables.itemName(reward.itemid), reward.count), kItemColor};
    const EquipPreview& piece = *reward.preview;
    const EquipRow& row = tables.cfg_equip.orBlank(piece.eid);
    // The preview's `pcount` is used as the quality; level and slot come from the template row.
    return describe({row.lv, piece.sock, piece.pcount, piece.advp > 0, row.etype});
}

RewardNotice giftReceipt(const ConfigData& tables, const ItemStack& reward) {
    if (!reward.equip) return rewardNotice(tables, reward);
    const EquipRecord& piece = *reward.equip;
    // A real piece brings its own level and slot, so no template is looked up.
    const RewardNotice notice = describe({piece.lv, piece.sock, piece.star, piece.advp > 0, piece.etype});
    return {"Du erhälst: " + notice.text, notice.color};
}

// Zero amounts are left out, and each part brings its own leading blank.
std::string CodeGift::receipt(const ConfigData& tables) const {
    std::string text = coin != 0 || ug != 0 || s1 != 0 ? "Du erhälst: " : "Beansprucht!";
    if (coin != 0) text += fmt::format(" Gold*{}", coin);
    if (ug != 0) text += fmt::format(" Edelstein*{}", ug);
    if (s1 != 0) text += fmt::format(" Essenz*{}", s1);
    if (hasItem()) text += fmt::format(" {}*{}", tables.itemName(item.itemid), item.count);
    return text;
}

CodeGift CodeGift::from(const Value& record) {
    return {record["coin"].whole(),
            record["ug"].whole(),
            record["s1"].whole(),
            {record["itemid"].whole(), record["count"].whole()}};
}

// Writes the item as two flat fields, the form that `from` reads.
Value CodeGift::toValue() const {
    return Value::object({{"coin", coin}, {"ug", ug}, {"s1", s1}, {"itemid", item.itemid}, {"count", item.count}});
}

}  // namespace game
