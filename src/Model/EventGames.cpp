/*
 * Translates the records of the chance events into common structs and back, and holds the rules of
 * the lucky draw and the date index. Three events share one card table but send it in different
 * forms; two of them pack several values into one decimal number, which the place constants take
 * apart and put together. The lucky draw's reward state follows from its count and phase alone.
 */
#include "Model/EventGames.h"

#include <algorithm>

#include "base/Value.h"

namespace game {
namespace {

// The places in the number into which a hidden gift is packed; the last digit is its card.
constexpr Int kGiftCountPlace = 10;
// The count has two digits between the card and this place, so it must stay below 100.
constexpr Int kGiftPricePlace = 1'000;
// The price has four digits below this place, so it must stay below 10,000, or it would run into
// the id.
constexpr Int kGiftIdPlace = 10'000'000;

// A gem bag's goods end in their count, and its price in a digit for the currency.
constexpr Int kBagIdPlace = 100;
// The currency needs a digit of its own, so kItemGold must be a single digit.
constexpr Int kBagPricePlace = 10;

CardGoods unpackBagGoods(Int packed) {
    // 1234 is item 12, 34 times. Zero or less means no goods.
    return packed > 0 ? CardGoods{packed / kBagIdPlace, packed % kBagIdPlace} : CardGoods{};
}

Int packBagGoods(const CardGoods& goods) {
    return goods.id * kBagIdPlace + goods.count;
}

}  // namespace

CardTable CardTable::fromMidAutumnRecord(const Value& record) {
    const Int gift = record["midgift"].whole();
    return {.counter = record["midnum"].whole(),
            .open = gift > 0,
            .card = gift % kGiftCountPlace,
            .goods = {gift / kGiftIdPlace, gift % kGiftPricePlace / kGiftCountPlace},
            .price = gift % kGiftIdPlace / kGiftPricePlace};
}

Value CardTable::toMidAutumnRecord() const {
    // The exact reverse of the reading above, as long as each part fits its digits.
    const Int gift = goods.id * kGiftIdPlace + price * kGiftPricePlace + goods.count * kGiftCountPlace + card;
    return Value::object({{"midnum", counter}, {"midgift", gift}});
}

CardTable CardTable::fromDrawCardRecord(const Value& record) {
    const CardGoods goods{record["itemid"].whole(), record["count"].whole()};
    // This record has no flag of its own; an item id other than 0 marks the card as open.
    return {.counter = record["num"].whole(), .open = goods.id != 0, .card = record["pos"].whole(), .goods = goods};
}

Value CardTable::toDrawCardRecord() const {
    return Value::object({{"num", counter}, {"pos", card}, {"itemid", goods.id}, {"count", goods.count}});
}

CardTable CardTable::fromGemBagRecord(const Value& record) {
    const Int card = record["pos"].whole();
    const Int price = record["price"].whole();
    return {.counter = record["n"].whole(),
            .open = card > 0,
            .card = card,
            .goods = unpackBagGoods(record["item1"].whole()),
            .secondGoods = unpackBagGoods(record["item2"].whole()),
            .price = price / kBagPricePlace,
            .costsGold = price % kBagPricePlace == kItemGold,
            .rewardWaits = {record["reward1"].num() > 0, record["reward2"].num() > 0}};
}

Value CardTable::toGemBagRecord() const {
    return Value::object({{"n", counter},
                          {"pos", card},
                          {"item1", packBagGoods(goods)},
                          {"item2", packBagGoods(secondGoods)},
                          {"price", price * kBagPricePlace + (costsGold ? kItemGold : 0)},
                          {"reward1", Int{rewardWaits[0]}},
                          {"reward2", Int{rewardWaits[1]}}});
}

Int freeLuckyPicks(Int vip) {
    // One more pick for every two VIP levels: level 4 gives 3 + 2 = 5.
    return kBasicLuckyPicks + toint(static_cast<double>(vip) / 2);
}

Int LuckyRecord::position(const LuckyThresholds& thresholds) const {
    // With a cycle of 20, a count of 25 stands at 5. A last threshold of 0 would make the
    // remainder undefined, so the count is then returned as it is.
    return thresholds.back() > 0 ? count % thresholds.back() : count;
}

Int LuckyRecord::target(const LuckyThresholds& thresholds) const {
    // Phase 3, with every reward claimed, keeps showing the last threshold.
    if (phase == 2 || phase == 3) return thresholds[2];
    return thresholds[phase == 1 ? 1 : 0];
}

bool LuckyRecord::claimable(const LuckyThresholds& thresholds) const {
    // At the end of a cycle the position has wrapped to 0 and can never reach the last threshold,
    // so 0 is the sign of a full cycle. The count must not be 0, or a fresh record would qualify.
    if (phase == 2) return count != 0 && position(thresholds) == 0;
    return (phase == 0 || phase == 1) && position(thresholds) >= target(thresholds);
}

LuckyRecord LuckyRecord::from(const Value& record) {
    // Filled by position, so the order must match the fields; v3 is not read.
    return {record["v1"].whole(), record["v2"].whole(), record["v4"].whole(), record["v5"].whole()};
}

Value LuckyRecord::toValue() const {
    return Value::object({{"v1", freeUsed}, {"v2", count}, {"v4", phase}, {"v5", attempts}});
}

Int datePercent(Int index) {
    constexpr Int kFull = 100;
    if (index >= kFullDateIndex) return kFull;
    // Holds the result at 99 until the index is full: 9999 gives 99, and 4200 gives 42.
    return std::min(kFull - 1, toint(static_cast<double>(index) * kFull / kFullDateIndex));
}

}  // namespace game
