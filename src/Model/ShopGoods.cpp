/*
 * Decodes what the shops offer and prices it. A good of the normal shop is one packed number,
 * which unpack splits into digits and decode turns into name, count, currency and price under one
 * of two schemes. The shop records drop bought ids from their goods to get the current offer. The
 * functions at the end price resets and gold purchases and give the luck rate.
 */
#include "Model/ShopGoods.h"

#include <algorithm>
#include <span>

#include "Model/ConfigData.h"
#include "base/Value.h"

namespace game {
namespace {

constexpr Int kDigit = 10;
constexpr Int kFirstTemplate = 1000;
constexpr Int kFirstGemCurrency = 2;
/// Smaller entries of a goods list are padding.
constexpr Int kSmallestGoodsId = 11;
constexpr Int kTokenPrice = 1;

// By quality.
constexpr FixedTable<Int, 3> kEquipGemPrices{{{kQualityPurple, 50}, {kQualityOrange, 240}, {kQualityArtifact, 2200}}};
constexpr FixedTable<Int, 2> kGoldPerLevel{{{kQualityBlue, 500}, {kQualityPurple, 3000}}};
constexpr FixedTable<Int, 2> kFlatGemPrices{{{kQualityPurple, 45}, {kQualityOrange, 288}}};

// The price holds from this number up to the next step.
struct PriceStep {
    Int from;
    Int price;
};
constexpr PriceStep kRefreshPrices[] = {{1, 50}, {2, 100}, {4, 200}, {7, 350}, {11, 500}};
constexpr PriceStep kHonorResetPrices[] = {{1, 10}, {2, 30}, {4, 80}, {7, 150}};

// The last step reached wins, so a ladder must ascend and must not be empty. The fifth refresh
// passes the steps 1, 2 and 4 and costs 200; a number below the first step gets the first price.
Int priceOnLadder(std::span<const PriceStep> ladder, Int number) {
    Int price = ladder.front().price;
    for (const PriceStep& step : ladder) {
        if (number >= step.from) price = step.price;
    }
    return price;
}

// Both schemes give 0 for a good that their tables lack.

Int discountSchemePrice(const ShopGoodInfo& good, Int base, Int level) {
    // Adding 9 before dividing by 10 rounds up: 55 at 7 tenths is 38.5 and becomes 39.
    const auto lowered = [&good](Int price) { return (price * good.cheap + kFullPrice - 1) / kFullPrice; };
    if (good.buytype == kPayGems) return lowered(good.isItem ? kItemGemPrices[base] : kEquipGemPrices[good.star]);
    if (!good.isItem && good.star == kQualityPurple) return lowered(level * kGoldPerLevel[good.star]);
    // Other goods for gold cost this much whatever their discount.
    return kTokenPrice;
}

// Equipment for gold is priced by level, so a blue piece of level 30 costs 15000. Everything else
// goes by quality alone.
Int flatSchemePrice(const ShopGoodInfo& good, Int level) {
    return good.buytype == kPayGold && !good.isItem ? level * kGoldPerLevel[good.star] : kFlatGemPrices[good.star];
}

// Dropping ids below 1 by default removes zeros and negative entries.
std::vector<Int> idsFrom(const Value& commaList, Int smallest = 1) {
    std::vector<Int> ids = splitWholes(commaList.text());
    std::erase_if(ids, [smallest](Int id) { return id < smallest; });
    return ids;
}

// Removes every entry that equals a bought id, so duplicates go together. The list is taken by
// value and the record keeps its own.
std::vector<Int> without(std::vector<Int> goods, const std::vector<Int>& buys) {
    std::erase_if(goods, [&buys](Int id) { return std::ranges::find(buys, id) != buys.end(); });
    return goods;
}

}  // namespace

// Peels digits off the low end, so the loop runs from quality up to slot: 12346324 gives quality
// 4, currency 2, discount 3, slot 6 and base 1234.
ShopGoodsId ShopGoodsId::unpack(Int id) {
    ShopGoodsId parts;
    for (Int* digit : {&parts.quality, &parts.currency, &parts.discount, &parts.slot}) {
        *digit = id % kDigit;
        id /= kDigit;
    }
    parts.base = id;
    return parts;
}

// Undoes unpack as long as each of the four fields is a single digit; a larger one would carry
// into its neighbour.
Int ShopGoodsId::pack() const {
    Int id = base;
    for (const Int digit : {slot, discount, currency, quality}) id = id * kDigit + digit;
    return id;
}

ShopGoodInfo ShopGoodInfo::decode(const ConfigData& tables, Int id, Int scheme) {
    const ShopGoodsId parts = ShopGoodsId::unpack(id);
    const EquipRow& row = tables.cfg_equip.orBlank(parts.base);
    ShopGoodInfo good{.eid = id, .ceid = parts.base, .ename = row.ename, .star = parts.quality};
    good.buytype = parts.currency >= kFirstGemCurrency ? kPayGems : kPayGold;
    if (parts.base < kFirstTemplate) {
        good.isItem = true;
        good.ceid = parts.base / kDigit;
        // The last digit of an item's base is its count, with 0 standing for ten: 105 is five of
        // item 10, and 100 is ten of it.
        good.num = parts.base % kDigit == 0 ? kDigit : parts.base % kDigit;
        good.ename = tables.itemName(good.ceid);
    }
    const bool withDiscounts = scheme == kDiscountScheme;
    // The schemes read star, buytype, isItem and cheap, so these must be set before the price. A
    // discount digit of 3 leaves 7 tenths.
    good.cheap = withDiscounts ? kFullPrice - parts.discount : 0;
    good.senior = withDiscounts && isVipSlot(parts.slot);
    const Int price = withDiscounts ? discountSchemePrice(good, parts.base, row.lv) : flatSchemePrice(good, row.lv);
    if (price > 0) good.price = price;
    return good;
}

std::vector<Int> ShopRecord::onOffer() const {
    std::vector<Int> offer = without(goods, buys);
    std::erase_if(offer, [](Int id) { return ShopGoodsId::unpack(id).isBlank(); });
    // The sort is stable, so goods with the same slot digit keep the server's order.
    std::ranges::stable_sort(offer, std::greater{}, [](Int id) { return ShopGoodsId::unpack(id).slot; });
    return offer;
}

ShopRecord ShopRecord::from(const Value& record) {
    // The keys are offset from the fields: "reset" fills reset1 and "reset1" fills reset2.
    return {.reset1 = record["reset"].whole(),
            .reset2 = record["reset1"].whole(),
            .n = record["n"].whole(),
            .isOld = record["v"].whole(),
            .goods = idsFrom(record["goods"], kSmallestGoodsId),
            .buys = idsFrom(record["buys"])};
}

// Writes the same keys that from reads, so a good survives the round trip.
Value SecretShopGood::toValue() const {
    // clang-format off
    return Value::object({{"index", index}, {"itemid", itemid}, {"num", num}, {"frame", frame}, {"ename", ename},
                          {"ctype", ctype}, {"cnum", cnum}, {"rate", rate}, {"buy", buy}});
    // clang-format on
}

SecretShopGood SecretShopGood::from(const Value& record) {
    return {.index = record["index"].whole(),
            .itemid = record["itemid"].whole(),
            .num = record["num"].whole(),
            .frame = record["frame"].whole(),
            .ename = record["ename"].text(),
            .ctype = record["ctype"].whole(),
            .cnum = record["cnum"].whole(),
            .rate = record["rate"].whole(),
            .buy = record["buy"].whole()};
}

std::vector<Int> HonorShopRecord::onOffer() const {
    return without(goods, buys);
}

HonorShopRecord HonorShopRecord::from(const Value& record) {
    return {.goods = idsFrom(record["goods"]), .buys = idsFrom(record["buys"]), .reset = record["reset"].whole()};
}

Int luckRate(Int purchases) {
    constexpr Int kBaseRate = 100;
    constexpr Int kLargestGain = 400;
    constexpr Int kPurchasesForHalfTheGain = 20;
    const Int n = std::max<Int>(purchases, 0);
    // Rises from 100 towards 500 without reaching it: 20 purchases give 100 + 8000 / 40 = 300.
    return kBaseRate + n * kLargestGain / (n + kPurchasesForHalfTheGain);
}

Int resetUg(Int number, bool onSale) {
    const Int price = priceOnLadder(kRefreshPrices, number);
    return onSale ? price / 2 : price;
}

Int honorResetPrice(Int number) {
    return priceOnLadder(kHonorResetPrices, number);
}

Int goldForGems(const BuyCoinRow& tier, Int level, double clubBonus) {
    // A coin value of 100 at level 10 with a bonus of 5000 gives 100 * 10 * 1.5 = 1500.
    return floorOf(tier.coin * static_cast<double>(level) * (1 + clubBonus / kHundredPercent));
}

}  // namespace game
