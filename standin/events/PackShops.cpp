/*
 * Registers event pages that sell packs, mostly for gems, and hand out a login reward. Most offers
 * are Deal constants: a handler picks a row by the command's first argument and calls take, while
 * the info pages read left or taken under the same key. Where price or goods depend on the day or
 * on chance, a copy of the Deal is changed and the constant stays as it is. The outfit and the
 * wonder pack are paid for directly and keep their own state under "act40" and "act46".
 */
#include "Model/EventOffers.h"
#include "standin/TimedItems.h"
#include "standin/events/Buffs.h"
#include "standin/events/Deals.h"
#include "standin/events/Events.h"

namespace standin {
namespace {

constexpr Int kSilverKey = 22;
constexpr Int kGoldKey = 23;
constexpr Int kSilverHammer = 42;
constexpr Int kGoldHammer = 43;
constexpr Limit kFiveADay{5, true};

const Deal kHeroPacks[] = {{"act20001.1", {{kItemGold, 600000}, {kGoldKey, 2}}, kHeroPackPrice},
                           {"act20001.2", {{kItemEssence, 400}, {kItemDust, 60}}, kHeroPackPrice},
                           {"act20001.3", {{kItemLargeGemBag, 5}, {kGoldHammer, 1}}, kHeroPackPrice},
                           {"act20001.4", {{kItemBossTicket, 8}, {kItemReputation, 500}}, kHeroPackPrice}};

const Deal kOneTimePack{"act33.0", {{kItemMaterial, 20}, {kItemReputation, 3000}}, kOneTimePackPrice, kOnce};
const Deal kFestivePacks[] = {{"act33.1", {{kSilverKey, 5}}, 88, kFiveADay},
                              {"act33.2", {{kItemEssence, 200}}, 188, kFiveADay},
                              {"act33.3", {{kItemLargeGemBag, 4}}, 288, kFiveADay},
                              {"act33.4", {{kItemRuneShard, 800}}, 588, kFiveADay}};

Value festiveStock(Call& call) {
    std::vector<Int> left;
    for (const Deal& pack : kFestivePacks) left.push_back(pack.left(call));
    return numberedFields(left, "sum");
}

void addFestivePacks(Events& events) {
    events.add("getAct33Info", [](Call& call) {
        std::vector<Int> prices;
        for (const Deal& pack : kFestivePacks) prices.push_back(pack.gems);
        return ok(kOneTimePack.taken(call), prices, festiveStock(call), eventTimeText());
    });
    events.add("getAct33Reward", [](Call& call) {
        const Int pack = call.whole(1);
        // Pack 0 is the one-time pack and is open at every VIP level; the festive packs are
        // numbered from 1 and need kFestivePackVip.
        require(pack == 0 || call.me.vip >= kFestivePackVip, "Dein VIP-Level ist zu niedrig.");
        const Goods granted = (pack == 0 ? kOneTimePack : numberedRow(kFestivePacks, pack)).take(call);
        return ok(granted, festiveStock(call));
    });
}

const Deal kVisitorPack{"act35", {{kItemBossTicket, 2}, {kItemSmallGemBag, 5}}, kVisitorPackPrice, kOnce};
const Deal kLoginReward{.key = "act35.login", .goods = {{kItemGold, 50000}}, .limit = {kLoginRewards}};

// The deal's limit is not a daily one and caps the claims in total. The once-a-day rule comes from
// counting today's successes of "getAct35Reward2", so this name must match the one under which the
// claim is registered.
bool loginRewardWaits(Call& call) {
    return call.successesToday("getAct35Reward2") == 0 && kLoginReward.left(call) > 0;
}

void addVisitorPack(Events& events) {
    events.add("getAct35Info", [](Call& call) {
        return ok(Value::object({{"ts", Int{loginRewardWaits(call)}}, {"v1", kLoginReward.taken(call)}}),
                  eventTimeText());
    });
    events.add("getAct35Reward1", [](Call& call) {
        require(call.me.vip >= kVisitorPackVip, "Dein VIP-Level ist zu niedrig.");
        return ok(kVisitorPack.take(call));
    });
    events.add("getAct35Reward2", [](Call& call) {
        require(loginRewardWaits(call), "Komm morgen wieder.");
        // The granted goods are not part of the reply, which is a fixed sentence; its amount has
        // to be kept in step with kLoginReward.
        kLoginReward.take(call);
        return ok("50.000 Gold werden dir gutgeschrieben.");
    });
}

struct OutfitPiece {
    const char* name;
    const char* icon;
    Int property;
};
// The row order fixes the piece numbers: row n goes with price n in kOutfitPrices and with the
// counter "v" + n in the state.
constexpr OutfitPiece kOutfit[] = {{"Festkrone", "res/equip/3024.png", kPropExperience},
                                   {"Festpanzer", "res/equip/5025.png", kPropGoldFind},
                                   {"Festamulett", "res/equip/12027.png", kPropDropChance}};
constexpr double kOutfitPercent = 20;

Value outfitState(Call& call) {
    // The zeros supply a value for pieces not bought yet, and the stored counters are laid over
    // them.
    return with(numberedFields({0, 0, 0}), call.state("act40").members());
}

// A choice up to kOutfitPieces buys that piece, and a higher one that has a price buys the whole
// set. With three pieces, choice 2 skips numbers 1 and 3, while choice 4 skips none.
Value buyOutfit(Call& call) {
    const Int choice = call.whole(1);
    call.pay(kItemGems, numberedRow(kOutfitPrices, choice));
    for (Int number = 1; number <= kOutfitPieces; ++number) {
        if (choice != number && choice <= kOutfitPieces) continue;
        // addTo yields the raised counter, so 1 means a first purchase. In a set purchase, one
        // piece bought earlier is enough to refuse.
        require(addTo(call.state("act40"), "v" + std::to_string(number), 1) == 1, "Das hast du bereits gekauft.");
        const OutfitPiece& piece = numberedRow(kOutfit, number);
        giveEventBuff(call, piece.name, piece.icon, piece.property, kOutfitPercent);
    }
    return ok();
}

// Sets no count but makes the tally daily, so that atTodaysPrice starts from the first price again
// each day.
constexpr Limit kCountedDaily{.daily = true};
const Deal kMysticPacks[] = {{"act49.1", {{60, 10}}, 50, kCountedDaily},
                             {"act49.2", {{62, 2}}, 100, kCountedDaily},
                             {"act49.3", {{63, 1}}, 180, kCountedDaily}};

/// Each purchase of the day adds a tenth of the first price.
Deal atTodaysPrice(Call& call, Deal pack) {
    // The tenth is taken in whole gems before multiplying: a pack at 180 gains 18 per purchase and
    // costs 216 after two. The parameter is a copy that keeps its key, so buying it still raises
    // the tally of the pack in the table.
    pack.gems += pack.gems / 10 * pack.taken(call);
    return pack;
}

Value mysticPrices(Call& call) {
    std::vector<Int> prices;
    for (const Deal& pack : kMysticPacks) prices.push_back(atTodaysPrice(call, pack).gems);
    return numberedFields(prices, "n");
}

Value buyMysticPack(Call& call) {
    // The price is worked out before this purchase is counted; mysticPrices runs afterwards, so
    // the reply shows what the next one costs.
    const Goods granted = atTodaysPrice(call, numberedRow(kMysticPacks, call.whole(1))).take(call);
    return ok(granted, mysticPrices(call));
}

constexpr Int kFortunePack = 1;
constexpr Int kSuperiorPack = 2;
// buyDiscountPack treats rows 1 and 2 specially through kFortunePack and kSuperiorPack, so moving
// a row means adjusting those constants. Each row also takes its price from kDiscountPrices by
// position.
const Deal kDiscountPacks[] = {
    {"act11.1",
     {{kItemMaterial, 1}, {kGoldKey, 1}, {kItemLargeGemBag, 1}, {kGoldHammer, 1}, {kItemBossTicket, 1}},
     kDiscountPrices[0],
     {20, true}},
    {"act11.2", {{kItemReputation, 2000}, {kItemBossTicket, 10}}, kDiscountPrices[1], kOnce},
    {"act11.3", {{gemId(4, 6), 1}, {kItemLargeGemBag, 4}, {kItemSmallGemBag, 20}}, kDiscountPrices[2], kOnce},
    {"act11.4", {{kItemGold, 800000}, {kGoldHammer, 1}, {kGoldKey, 2}}, kDiscountPrices[3], kFiveADay},
    {"act11.5", {{kItemGold, 200000}, {kSilverHammer, 1}, {kSilverKey, 2}}, kDiscountPrices[4], kFiveADay}};

Value discountSale(Call& call) {
    Value offers = Value::list();
    for (const Deal& pack : kDiscountPacks) {
        // The size before the push plus one gives types 1 to 5, the same numbers that
        // buyDiscountPack accepts as its argument.
        offers.push(Value::object({{"type", offers.size() + 1}, {"num", pack.left(call)}, {"cost", pack.gems}}));
    }
    const char* note = R"([{"text":"Bis zu 72 % Rabatt, solange der Vorrat reicht!","size":22,"color":[255,215,0]}])";
    return ok(Value::object({{"note", note}, {"leftts", eventSecondsLeft(call)}, {"giftinfo", offers}}));
}

Value buyDiscountPack(Call& call) {
    Deal pack = numberedRow(kDiscountPacks, call.whole(1));
    // The buyer pays the full price but receives one of the five listed goods, drawn at random.
    if (call.whole(1) == kFortunePack) pack.goods = {call.random.pick(pack.goods)};
    // Adds boots, an amulet and a ring of orange quality, rolled for the buyer's level and class.
    // Room for all three is demanded before anything is rolled or paid.
    if (call.whole(1) == kSuperiorPack) {
        constexpr std::array kArtifactSlots{kSlotBoots, kSlotAmulet, kSlotRing};
        call.requireBagSpace(kArtifactSlots.size());
        for (const Int slot : kArtifactSlots) {
            pack.goods.push_back(
                ItemStack::of(call.rollEquipment(call.me.ulv, kQualityOrange, {slot, call.me.ujob, Artifact::Single})));
        }
    }
    return ok(pack.take(call));
}

const Goods kWonderGoods{{kItemEssence, 150},
                         {kItemDust, 40},
                         {kItemLargeGemBag, 2},
                         {kGoldKey, 2},
                         {kItemBossTicket, 3},
                         {kItemRuneShard, 300},
                         {1103, 1},
                         {2104, 1}};

void drawWonderPack(Call& call) {
    // The two picks are independent, so both can be the same item. Keeping them in the state makes
    // the pack that is shown the one that is sold.
    call.state("act46") = listOf(call.random.pick(kWonderGoods), call.random.pick(kWonderGoods));
}

// The first access draws the pack; later calls return the same one until a refresh or a purchase
// draws anew.
Goods wonderGoods(Call& call) {
    if (call.state("act46").empty()) drawWonderPack(call);
    return call.state("act46").records<ItemStack>();
}

Value wonderPack(Call& call) {
    const Goods goods = wonderGoods(call);
    // The order is both item ids, then both counts, then the free refreshes used today. Reading
    // positions 0 and 1 relies on drawWonderPack storing two stacks.
    return numberedFields(
        {goods.at(0).itemid, goods.at(1).itemid, goods.at(0).count, goods.at(1).count, call.daily("act46.free")});
}

Value refreshWonderPack(Call& call) {
    // The day's free refreshes, whose number depends on the VIP level, are used up before gems are
    // charged.
    if (call.daily("act46.free") < freeWonderRefreshes(call.me.vip)) {
        ++call.daily("act46.free");
    } else {
        call.pay(kItemGems, kWonderRefreshPrice);
    }
    drawWonderPack(call);
    return ok(wonderPack(call));
}

Value buyWonderPack(Call& call) {
    call.pay(kItemGems, kWonderPackPrice);
    // The grant has to come before the new draw, which overwrites the goods just paid for. The
    // reply then shows the next pack first and the granted goods second.
    const Goods granted = call.grantAll(wonderGoods(call));
    drawWonderPack(call);
    return ok(wonderPack(call), granted);
}

}  // namespace

void addPackShops(Events& events) {
    for (const Int said : {20001, 10011, 10033, 10035, 10040, 10046, 10049}) events.open(said);
    events.add("getAct20001Info", [](Call&) { return ok(); });
    events.add("getAct20001Reward", [](Call& call) { return ok(numberedRow(kHeroPacks, call.whole(1)).take(call)); });
    addFestivePacks(events);
    addVisitorPack(events);
    events.add("getAct40Info", [](Call& call) { return ok(outfitState(call), eventTimeText()); });
    events.add("getAct40Reward", buyOutfit);
    events.add("getAct49Info", [](Call& call) { return ok(mysticPrices(call)); });
    events.add("getAct49Reward", buyMysticPack);
    events.add("getAct11Info", discountSale);
    events.add("buyAct11Gift", buyDiscountPack);
    events.add("getAct46Info", [](Call& call) { return ok(wonderPack(call)); });
    events.add("getAct46Refresh", refreshWonderPack);
    events.add("getAct46Reward", buyWonderPack);
}

}  // namespace standin
