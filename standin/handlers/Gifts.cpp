/*
 * Builds the gift list afresh on each request from level, purchases and the claimed marks in the
 * gifts state, so no list is stored. Claiming picks from that same list, which keeps what is shown
 * and what is granted alike. Codes and the login gift stand apart: each keeps its own counter,
 * which is raised first and then compared with its limit.
 */
#include "Model/Gifts.h"

#include <fmt/core.h>

#include "standin/Call.h"

namespace standin {
namespace {

constexpr Int kGrowthLevels[] = {5, 10, 20, 40, 60, 90};
constexpr Int kGoldPerLevel = 1000;
constexpr Int kChargeSteps[] = {40, 1000, 100000};
constexpr Int kGemsPerGemBag = 500;
constexpr Int kGrowthPicture = 2;
constexpr Int kChargePicture = 4;

constexpr Int kMonthCardGems = ConfigData::cfg_ug_price.front().gems;
constexpr Int kMonthCardDays = 30;

constexpr Int kLoginDays = 7;
constexpr Int kLoginGoldPerDay = 5000;
constexpr Int kLoginGemsPerDay = 10;

const std::map<std::string, CodeGift> kCodes = {{"WILLKOMMEN", {.coin = 50000, .ug = 100}},
                                                {"SCHMIEDE", {.s1 = 500, .item = {kItemDust, 10}}},
                                                {"JUWELEN", {.item = {kItemSmallGemBag, 3}}}};

// The level serves as template seed, as gift number within the growth band and as gem amount.
// Level 20 gives 20000 gold, 20 gems and a blue weapon for the caller's class.
GiftRecord growthGift(const Call& call, Int level) {
    // The same template at every asking.
    Random random(level);
    const EquipRow& weapon = pickTemplate(call.tables, random, level, {kSlotWeapon, call.me.ujob});
    return {.gid = GiftRecord::kGrowth * GiftRecord::kBandWidth + level,
            .stat = call.me.ulv >= level,
            .pindex = kGrowthPicture,
            .name = fmt::format("Erreiche Level {}", level),
            .gift = {{kItemGold, kGoldPerLevel * level},
                     {kItemGems, level},
                     ItemStack::of(EquipPreview{.eid = weapon.eid, .pcount = kQualityBlue})}};
}

// The integer division adds one large bag per full 500 gems to a first one: 40 gems give 1 bag,
// 1000 give 3 and 100000 give 201.
GiftRecord chargeGift(const Call& call, Int gems, Int number) {
    return {.gid = GiftRecord::kCharge * GiftRecord::kBandWidth + number,
            .stat = call.me.vippay >= gems,
            .pindex = kChargePicture,
            .name = fmt::format("Kaufe insgesamt {} Edelsteine", gems),
            .gift = {{kItemEssence, gems}, {kItemLargeGemBag, 1 + gems / kGemsPerGemBag}}};
}

std::vector<GiftRecord> unclaimedGifts(Call& call) {
    std::vector<GiftRecord> gifts{{.gid = GiftRecord::kMonthCard * GiftRecord::kBandWidth}};
    for (const Int level : kGrowthLevels) gifts.push_back(growthGift(call, level));
    // The number is the step's position, counted from 1, and becomes part of the gid. Claimed
    // marks are kept by gid, so inserting or reordering steps would move old marks to other gifts.
    for (Int number = 0; const Int gems : kChargeSteps) gifts.push_back(chargeGift(call, gems, ++number));
    std::erase_if(gifts, [&call](const GiftRecord& gift) { return call.state("gifts").at(gift.gid).isSet(); });
    return gifts;
}

Value listGifts(Call& call) {
    return ok(unclaimedGifts(call), call.me.vippay > 0 ? 1 : 0, call.me.vippay >= kMonthCardGems ? kMonthCardDays : 0);
}

Value claimGift(Call& call) {
    for (const GiftRecord& gift : unclaimedGifts(call)) {
        if (gift.gid != call.whole(1) || !gift.claimable()) continue;
        // The mark must be set before listGifts runs, because the list in the reply is rebuilt
        // from the state and has to lack this gift.
        call.state("gifts").set(std::to_string(gift.gid), true);
        const std::vector<ItemStack> granted = call.grantAll(gift.gift);
        return ok(granted, listGifts(call));
    }
    refuse("Dieses Geschenk kannst du nicht abholen.");
}

Value redeemCode(Call& call) {
    const auto found = kCodes.find(call.text(2));
    require(found != kCodes.end(), "Dieser Code ist ungültig.");
    const auto& [code, gift] = *found;
    // addTo returns the raised count, so the first use yields 1 and passes, while a second yields
    // 2 and is refused.
    require(addTo(call.state("giftCodes"), code, 1) == 1, "Du hast diesen Code schon eingelöst.");
    call.grantAll({{kItemGold, gift.coin}, {kItemGems, gift.ug}});
    call.me.s1 += gift.s1;
    if (gift.hasItem()) call.grant(gift.item);
    return ok(gift);
}

Value claimLoginGift(Call& call) {
    require(call.successesToday("getGift") == 0, "Du hast dein Geschenk heute schon abgeholt.");
    // This count is of days claimed, not of consecutive days, so a missed day costs nothing. Day 3
    // brings 15000 gold and 30 gems; day 7 brings 35000, 70 and a purple piece.
    const Int day = addTo(call.state("loginGift"), "days", 1);
    require(day <= kLoginDays, "Du hast alle sieben Geschenke abgeholt.");
    const Value bonus =
        day == kLoginDays ? listOf(1, call.me.keep(call.rollEquipment(call.me.ulv, kQualityPurple))) : listOf(0);
    return ok(Value::object({{"coin", call.grant(kItemGold, kLoginGoldPerDay * day).count},
                             {"g", call.grant(kItemGems, kLoginGemsPerDay * day).count},
                             {"equip", bonus}}));
}

}  // namespace

void addGifts(Router& router) {
    router.add("getGiftInfoNew", listGifts);
    router.add("getGiftNew", claimGift);
    router.add("getCdKeyGift", redeemCode);
    router.add("getGift", claimLoginGift);
}

}  // namespace standin
