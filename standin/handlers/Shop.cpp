/*
 * Runs the normal, secret and honor shops and the sale of gold for gems. The normal and honor
 * shops keep their goods as packed ids in a daily record, and a purchase must name an id still on
 * offer. The secret shop stores full goods under a round number and deals anew when the round has
 * changed. Refreshes raise a counter that sets their price, and both normal and secret refreshes
 * count in the normal shop's daily record.
 */
#include <algorithm>

#include "Model/ClubState.h"
#include "Model/ShopGoods.h"
#include "standin/Call.h"
#include "standin/Clubs.h"

namespace standin {
namespace {

constexpr const char* kGone = "Dieses Angebot gibt es nicht mehr.";
constexpr Int kReceipt = 2;
/// The tenths of the price that remain, each as often as it is dealt.
constexpr Int kRates[] = {kFullPrice, kFullPrice, kFullPrice, kFullPrice, 8, 8, 8, 5, 5, 1};

Int slotCount(const Call& call) {
    // Slots count from 0, so the cap is the last VIP slot plus one.
    return std::min(kFirstVipSlot + call.me.vipRow().shopstar, kLastVipSlot + 1);
}

/// Pays for a refresh and counts it under that key of the normal shop's record.
void payForRefresh(Call& call, const char* counter) {
    // The world state holds an end time for each sale; one that is still ahead is enough for the
    // reduced price.
    const bool onSale = std::ranges::any_of(kSalesShopRefresh, [&call](Int sale) {
        return call.worldState("sales")[std::to_string(sale)].whole() > call.now;
    });
    // addTo returns the count including this refresh, so the day's first is priced as number 1.
    call.pay(kItemGems, resetUg(addTo(call.dailyState("shop"), counter, 1), onSale));
}

/// Enters the good in the record's `buys`; refuses one that is not on offer.
template <class Record>
void markBought(Value& state, Int id) {
    Record record = Record::from(state);
    // The id comes from the player, so it is checked against the stored offer before it is entered
    // and before the callers take payment.
    require(std::ranges::count(record.onOffer(), id) > 0, kGone);
    record.buys.push_back(id);
    state.set("buys", joinWholes(record.buys));
}

// The normal shop

/// The slots take turns: a piece for gold, a piece for gems, items for gems.
Int rollGood(Call& call, Int slot) {
    enum Kind { GoldPiece, GemPiece, GemItems, Kinds };
    // Slots 0, 3 and 6 hold pieces for gold, 1, 4 and 7 pieces for gems, and 2, 5 and 8 items.
    const Int kind = slot % Kinds;
    return ShopGoodsId{
        .base = kind == GemItems ? call.random.pick(kItemGemPrices.entries).id
                                 : pickTemplate(call.tables, call.random, call.me.ulv, {.job = call.me.ujob}).eid,
        .slot = slot,
        .discount = kFullPrice - call.random.pick(kRates),
        .currency = kind == GoldPiece ? kPayGold : kPayGems,
        .quality = kind == GoldPiece ? kQualityPurple : call.random.between(kQualityPurple, kQualityOrange)}
        .pack();
}

Value dealShop(Call& call) {
    std::vector<Int> goods;
    for (Int slot = 0; slot < slotCount(call); ++slot) goods.push_back(rollGood(call, slot));
    Value& shop = call.dailyState("shop");
    // Merging into the old record keeps the refresh and purchase counters. Replacing it would
    // bring refreshes back to their first price.
    shop = with(shop, {{"goods", joinWholes(goods)}, {"buys", "0"}, {"v", kDiscountScheme}});
    return ok(shop);
}

Value getShop(Call& call) {
    const Value& shop = call.dailyState("shop");
    // Covers both the first visit of the day and a shop that has been bought empty; the second
    // gets a new deal without payment.
    return ShopRecord::from(shop).onOffer().empty() ? dealShop(call) : ok(shop);
}

Value resetShop(Call& call) {
    payForRefresh(call, "reset");
    return dealShop(call);
}

Value buyEquip(Call& call) {
    markBought<ShopRecord>(call.dailyState("shop"), call.whole(1));
    addTo(call.dailyState("shop"), "n", 1);
    // Item, price and currency are all read back from the id, so it must be decoded with the same
    // discount scheme it was dealt under.
    const ShopGoodInfo good = ShopGoodInfo::decode(call.tables, call.whole(1), kDiscountScheme);
    call.pay(kCurrencyItems[good.buytype], good.price.value());
    ItemStack goods{good.ceid, good.num};
    // Only equipment needs bag space and is rolled at purchase; items are granted as they are.
    if (!good.isItem) {
        call.requireBagSpace();
        goods = ItemStack::of(makePiece(call.tables.cfg_equip.at(good.ceid), good.star, call.random));
    }
    return listOf(kReceipt, with(call.grant(goods).toValue(), {{"price", *good.price}, {"buytype", good.buytype}}));
}

// The secret shop

struct SecretWare {
    Int itemid;
    Int num;
    Int frame;
    Int worth;  ///< In gems.
};
constexpr SecretWare kSecretWares[] = {
    {kItemEssence, 500, kQualityGreen, 40},     {kItemMaterial, 1, kQualityOrange, 240},
    {kItemRuneShard, 10, kQualityPurple, 100},  {kItemDust, 5, kQualityBlue, 150},
    {kItemBossTicket, 1, kQualityPurple, 80},   {kItemSmallGemBag, 5, kQualityGreen, 50},
    {kItemLargeGemBag, 1, kQualityPurple, 100}, {kItemFirstDrill, 2, kQualityBlue, 40},
    {kItemLastDrill, 1, kQualityOrange, 160},   {kItemFirstShard, 10, kQualityBlue, 60}};
// Converts a ware's worth in gems into the currency asked for, so the table needs an entry for
// every currency the secret shop deals.
constexpr FixedTable<Int, 5> kUnitsPerGem{
    {{kPayGold, 1000}, {kPayGems, 1}, {kPaySmeltingPoints, 20}, {kPayReputation, 10}, {kPayHonor, 3}}};

/// Counts the renewals at 0:00, 18:00 and 21:00.
Int secretRound(Int now) {
    constexpr Int kRenewalHours[] = {0, 18, 21};
    const Int local = now + kZoneHours * kHour;
    const auto hasPassed = [local](Int hour) { return hour * kHour <= local % kDay; };
    // Each passed hour adds one and each day three, so the number rises by one at every renewal.
    // On day 100 it is 301 in the morning, 302 from 18:00 and 303 from 21:00; midnight brings 304.
    return local / kDay * std::ssize(kRenewalHours) + std::ranges::count_if(kRenewalHours, hasPassed);
}

void dealSecretShop(Call& call) {
    std::vector<SecretShopGood> goods;
    for (Int slot = 0; slot < slotCount(call); ++slot) {
        const SecretWare ware = call.random.pick(kSecretWares);
        // Cycles through the currencies by slot, which relies on their codes running without gaps
        // from 1 to kPayHonor.
        const Int currency = kPayGold + slot % kPayHonor;
        const Int rate = call.random.pick(kRates);
        goods.push_back({slot, ware.itemid, ware.num, ware.frame, call.tables.itemName(ware.itemid), currency,
                         ware.worth * kUnitsPerGem[currency] * rate / kFullPrice, rate});
    }
    call.state("secretShop") = Value::object({{"round", secretRound(call.now)}, {"goods", toValue(goods)}});
}

Value getSecretShop(Call& call) {
    // A player without a stored shop is dealt one here too, as the missing round reads as 0.
    if (call.state("secretShop")["round"].whole() != secretRound(call.now)) dealSecretShop(call);
    return ok(call.state("secretShop")["goods"]);
}

Value resetSecretShop(Call& call) {
    payForRefresh(call, "reset1");
    dealSecretShop(call);
    // The round was stored just now from the same call.now, so this only returns the new goods and
    // does not deal again.
    return getSecretShop(call);
}

Value buySecretGood(Call& call) {
    Value& shop = call.state("secretShop");
    std::vector<SecretShopGood> goods = shop["goods"].records<SecretShopGood>();
    const auto good = std::ranges::find(goods, call.whole(2), &SecretShopGood::index);
    require(good != goods.end() && !good->isSold(), kGone);
    // The goods are a decoded copy, so the mark takes effect only through the set below. Sold
    // wares stay in the list and are told apart by this field.
    good->buy = 1;
    shop.set("goods", toValue(goods));
    call.pay(kCurrencyItems[good->ctype], good->cnum);
    const std::vector<ItemStack> received = call.grantAll({{good->itemid, good->num}});
    return ok(received, call.uinfo());
}

// Gold for gems

/// Null when the day's purchases are used up.
const BuyCoinRow* nextGoldTier(const Call& call) {
    // The tiers are numbered by purchase: after two purchases the third tier is next.
    return call.me.buycoin < call.me.vipRow().buycoin ? call.tables.buyCoinTier(call.me.buycoin + 1) : nullptr;
}

Int buyGoldOnce(Call& call) {
    // The tier has to be fetched before buycoin goes up, since it depends on that count.
    const BuyCoinRow* tier = nextGoldTier(call);
    require(tier, "Du kannst heute kein Gold mehr kaufen.");
    call.pay(kItemGems, tier->price);
    ++call.me.buycoin;
    const double bonus = clubSkillBonus(call.me, kClubSkillGoldPurchase);
    return call.grant(kItemGold, goldForGems(*tier, call.me.ulv, bonus)).count;
}

Value buyCoin(Call& call) {
    const Int gold = buyGoldOnce(call);
    return ok(gold, call.uinfo());
}

Value buyCoinAll(Call& call) {
    // The first purchase is made without a test, so that a used-up limit or too few gems leads to
    // a refusal. Further ones stop quietly when the limit or the gems run out.
    Int gold = buyGoldOnce(call);
    while (nextGoldTier(call) && nextGoldTier(call)->price <= call.me.ug) gold += buyGoldOnce(call);
    return ok(gold, call.uinfo());
}

// The honor shop

Value dealHonorShop(Call& call) {
    std::vector<Int> goods;
    for (Int place = 1; place <= kHonorBundleSize; ++place) {
        // The place keeps two draws of the same item apart. It is the low part of the code, so
        // kItemStep must be larger than kHonorBundleSize.
        goods.push_back(call.random.pick(ConfigData::cfg_honor_shop.entries).id * HonorGood::kItemStep + place);
    }
    Value& shop = call.dailyState("honorShop");
    shop = with(shop, {{"goods", joinWholes(goods)}, {"buys", "0"}});
    return ok(shop);
}

Value getHonorShop(Call& call) {
    const Value& shop = call.dailyState("honorShop");
    return HonorShopRecord::from(shop).onOffer().empty() ? dealHonorShop(call) : ok(shop);
}

Value resetHonorShop(Call& call) {
    // Refreshing costs honor here, and the count passed on includes this refresh.
    call.pay(kItemHonor, honorResetPrice(addTo(call.dailyState("honorShop"), "reset", 1)));
    return dealHonorShop(call);
}

Value buyHonorGood(Call& call) {
    const HonorGood good{call.whole(1)};
    markBought<HonorShopRecord>(call.dailyState("honorShop"), good.code);
    // The price hangs on the item alone, so the place is first stripped from the code.
    const Int price = ConfigData::cfg_honor_shop[good.itemid()];
    call.pay(kItemHonor, price);
    return ok(with(call.grant(good.itemid(), 1).toValue(), {{"price", price}, {"buyeid", good.code}}));
}

}  // namespace

void addShop(Router& router) {
    router.add("getShopnew1", getShop);
    router.add("resetShop1", resetShop);
    router.add("buyEquip", buyEquip);
    router.add("getShopSM", getSecretShop);
    router.add("resetShopSM", resetSecretShop);
    router.add("buyEquipNew", buySecretGood);
    router.add("buyCoin", buyCoin);
    router.add("buyCoinAll", buyCoinAll);
    router.add("getHonorShop", getHonorShop);
    router.add("resetHonorShop", resetHonorShop);
    router.add("buyHonorShop", buyHonorGood);
}

}  // namespace standin
