#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Model/BuiltInTables.h"
#include "Model/Ids.h"

/// What the shops offer and what it costs.
namespace game {

struct BuyCoinRow;
struct ConfigData;
class Value;

// The currencies of an offer. The normal shop knows only the first two.
inline constexpr Int kPayGold = 1;
inline constexpr Int kPayGems = 2;
inline constexpr Int kPaySmeltingPoints = 3;
inline constexpr Int kPayReputation = 4;
inline constexpr Int kPayHonor = 5;

// clang-format off
inline constexpr FixedTable<std::string_view, 5> COST_TYPE{{
    {kPayGold, "Gold"}, {kPayGems, "Edelst."}, {kPaySmeltingPoints, "Schmelzpunkte"},
    {kPayReputation, "Rep"}, {kPayHonor, "Ehre"}}};
inline constexpr FixedTable<Int, 5> kCurrencyItems{{
    {kPayGold, kItemGold}, {kPayGems, kItemGems}, {kPaySmeltingPoints, kItemSmeltingPoints},
    {kPayReputation, kItemReputation}, {kPayHonor, kItemHonor}}};

/// In gems and before the discount, by the `base` of the good.
inline constexpr FixedTable<Int, 15> kItemGemPrices{{
    {100, 300}, {105, 150}, {210, 220}, {213, 70}, {220, 650}, {221, 70}, {223, 200}, {230, 2200},
    {231, 240}, {233, 700}, {40, 2200}, {41, 240}, {611, 50}, {621, 240}, {631, 900}}};
// clang-format on

inline constexpr Int kDiscountScheme = 1;
/// Discounts are given as the tenths of the price that remain.
inline constexpr Int kFullPrice = 10;
inline constexpr Int kFirstVipSlot = 6;
inline constexpr Int kLastVipSlot = 8;

constexpr bool isVipSlot(Int slot) {
    return slot >= kFirstVipSlot && slot <= kLastVipSlot;
}

/// The decimal digits of a good of the normal shop: the base, then one digit for each further field.
struct ShopGoodsId {
    Int base = 0;  ///< An equipment template, or an item id followed by the last digit of its count.
    Int slot = 0;
    Int discount = 0;  ///< In tenths.
    Int currency = 0;  ///< Gems from 2 on.
    Int quality = 0;

    /// Such a good is not offered.
    bool isBlank() const { return discount == 0 && currency == 0 && quality == 0; }

    static ShopGoodsId unpack(Int id);
    Int pack() const;
};

/// A good of the normal shop as the player sees it.
struct ShopGoodInfo {
    Int eid = 0;   ///< The packed id.
    Int ceid = 0;  ///< The template or the item.
    bool isItem = false;
    Int num = 1;
    std::string ename;
    Int star = 0;
    Int buytype = kPayGold;
    std::optional<Int> price;  ///< Absent when the tables do not tell it.
    Int cheap = 0;
    bool senior = false;  ///< It lies in a VIP slot.

    static ShopGoodInfo decode(const ConfigData& tables, Int id, Int scheme);
};

/// The day's state of the normal shop.
struct ShopRecord {
    Int reset1 = 0;  ///< Paid refreshes of the normal shop.
    Int reset2 = 0;  ///< Paid refreshes of the secret shop.
    Int n = 0;       ///< Purchases.
    Int isOld = 0;   ///< The price scheme.
    std::vector<Int> goods;
    std::vector<Int> buys;

    /// The goods that can still be bought, highest slot first.
    std::vector<Int> onOffer() const;

    static ShopRecord from(const Value& record);
};

struct SecretShopGood {
    Int index = 0;  ///< The slot.
    Int itemid = 0;
    Int num = 0;
    Int frame = 0;  ///< The quality.
    std::string ename;
    Int ctype = 0;  ///< The currency.
    Int cnum = 0;   ///< The price.
    Int rate = 0;   ///< The discount.
    Int buy = 0;

    bool isSold() const { return buy == 1; }
    bool operator==(const SecretShopGood&) const = default;

    Value toValue() const;
    static SecretShopGood from(const Value& record);
};

inline constexpr Int kHonorBundleSize = 6;

/// An offer of the honor shop. The digits below the item id only tell offers apart.
struct HonorGood {
    static constexpr Int kItemStep = 100000;
    Int code = 0;

    Int itemid() const { return code / kItemStep; }
};

struct HonorShopRecord {
    std::vector<Int> goods;
    std::vector<Int> buys;
    Int reset = 0;

    /// The goods that can still be bought, in the server's order.
    std::vector<Int> onOffer() const;

    static HonorShopRecord from(const Value& record);
};

/// In percent, by the day's purchases in the normal shop.
Int luckRate(Int purchases);
/// In gems: the day's paid refresh with that number, counted from 1.
Int resetUg(Int number, bool onSale);
/// In honor: the reset with that number, counted from 1.
Int honorResetPrice(Int number);
/// The gold that one purchase brings; the guild's bonus is in ten-thousandths.
Int goldForGems(const BuyCoinRow& tier, Int level, double clubBonus);

}  // namespace game
