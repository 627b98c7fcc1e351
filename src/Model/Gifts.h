#pragma once

#include "Model/ItemStack.h"
#include "Model/RewardText.h"

namespace game {

class User;

/// One entry of the gift list. The band of ten thousand in which its id lies tells its kind.
struct GiftRecord {
    static constexpr Int kBandWidth = 10000;
    enum Band : Int { kGrowth = 1, kMonthCard = 6, kEvent = 8, kCharge = 20 };

    Int gid = 0;
    Int stat = 0;
    Int pindex = 0;
    std::string name;
    std::vector<ItemStack> gift;

    Int band() const { return gid / kBandWidth; }
    bool claimable() const { return stat == 1; }

    static GiftRecord from(const Value& record);
    Value toValue() const;
};

/// The gifts in the order of the list, without the entries that belong to events.
std::vector<GiftRecord> listedGifts(const Value& records);

/// Takes the first-purchase state and the days of month card from a reply of "getGiftInfoNew", if it has them.
void copyPurchaseState(User& user, const Value& listing);

/// A reward as a row of the list promises it.
RewardNotice giftCaption(const ConfigData& tables, const ItemStack& reward);
/// The toast for a reward that has been claimed; empty for an unknown item.
RewardNotice giftReceipt(const ConfigData& tables, const ItemStack& reward);

/// What a gift code brought.
struct CodeGift {
    Int coin = 0;
    Int ug = 0;
    Int s1 = 0;
    ItemStack item;

    bool hasItem() const { return item.itemid > 0 && item.count != 0; }
    std::string receipt(const ConfigData& tables) const;

    static CodeGift from(const Value& record);
    Value toValue() const;
};

}  // namespace game
