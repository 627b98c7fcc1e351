/*
 * Trades event tokens for goods: tears, pumpkins, eggs, roses and two collections of five kinds. A
 * handler checks what the request asks for, pays the tokens and then grants the goods, while the
 * matching info command reports the counts and the event's time. addCollection serves both
 * collections with one set of handlers that differ in the Collection they carry. The pumpkin event
 * shares its candies and its summon count with the command Act15BossReward.
 */
#include "Model/EventOffers.h"
#include "standin/events/Events.h"
#include "standin/events/Pumpkins.h"

namespace standin {
namespace {

constexpr Int kSilverKey = 22;
constexpr Int kSilverHammer = 42;
constexpr Int kGoldHammer = 43;
constexpr Int kExperienceCard = 71;
constexpr Int kGoldCard = 72;
constexpr Int kLuckCard = 73;

/// The position of a value in a price list, counted from 1; past the end when it is not there.
template <class List>
Int numberOf(const List& list, Int value) {
    // An absent value gives the size plus one, 5 for a list of four, so callers look the row up
    // before they pay.
    return std::ranges::find(list, value) - list.begin() + 1;
}

ItemStack purplePiece(Call& call) {
    call.requireBagSpace();
    return ItemStack::of(call.rollEquipment(call.me.ulv, kQualityPurple, {.job = call.me.ujob}));
}

const Tokens kTears{"Koboldtränen", 120};
constexpr std::array<Int, kGoblinGoods.size()> kTearCosts{5, 15, 20, 50};

Value exchangeTears(Call& call) {
    const Int itemid = call.whole(1);
    // The request names the item, and its place in kGoblinGoods picks the cost at the same place
    // in kTearCosts, so both must keep one order.
    kTears.pay(call, numberedRow(kTearCosts, numberOf(kGoblinGoods, itemid)));
    const ItemStack granted = call.grant(itemid == kItemEquipment ? purplePiece(call) : ItemStack{itemid, 1});
    return ok(granted, kTears.held(call));
}

struct PumpkinExchange {
    // Lackeys come first, then chiefs; pumpkinCounts reports them the other way round.
    std::array<Int, 2> lackeysAndChiefs;
    Goods goods;
    bool withCandies = false;
};
const PumpkinExchange kPumpkinExchanges[] = {{kPumpkinCosts[0], {{kItemSmallGemBag, 2}}, true},
                                             {kPumpkinCosts[1], {{kItemLargeGemBag, 2}}, true},
                                             {kPumpkinCosts[2], {{kItemMaterial, 3}}, true},
                                             {{0, 1}, {{kItemReputation, 100}}},
                                             {{1, 0}, {{kItemGold, 20000}}}};

Value exchangePumpkins(Call& call) {
    // Candies are tokens and not goods, so they are credited through kCandies. This entry with
    // item 0 joins the reply after grantAll has run and is not granted itself.
    const ItemStack kCandyEntry{0, 12};
    const PumpkinExchange& exchange = numberedRow(kPumpkinExchanges, call.whole(1));
    kLackeys.pay(call, exchange.lackeysAndChiefs[0]);
    kChiefs.pay(call, exchange.lackeysAndChiefs[1]);
    Goods granted = call.grantAll(exchange.goods);
    if (exchange.withCandies) {
        kCandies.add(call, kCandyEntry.count);
        granted.push_back(kCandyEntry);
    }
    return ok(granted);
}

Value pumpkinCounts(Call& call) {
    const Int summons = call.successesToday("Act15BossReward");
    return ok(listOf(kChiefs.held(call), kLackeys.held(call), summons, kCandies.held(call), kDemonReputation),
              eventTimeText());
}

const Tokens kEggs{"Eier", 80};
const Tokens kOpenedEggs{"geöffnete Eier", 0};

Value eggRecord(Call& call) {
    return numberedFields({kEggs.held(call), kOpenedEggs.held(call)});
}

Goods claimEggPacks(Call& call) {
    // The division drops a started pack: with two full packs and one egg over, two packs are paid
    // and the odd egg stays counted for the next claim.
    const Int packs = kOpenedEggs.held(call) / kEggsPerPack;
    require(packs > 0, "Öffne zuerst mehr Eier.");
    kOpenedEggs.pay(call, packs * kEggsPerPack);
    return {{kSilverKey, packs}, {kItemSmallGemBag, packs}};
}

Goods openEggs(Call& call, Int eggs) {
    // The batch size must be one of those on offer. The first size earns gold, the others a purple
    // piece; 0 never gets here, as exchangeEggs takes it for a claim of packs.
    require(std::ranges::count(kEggExchanges, eggs) == 1, "Diese Auswahl gibt es nicht.");
    kEggs.pay(call, eggs);
    kOpenedEggs.add(call, eggs);
    if (eggs == kEggExchanges.front()) return {{kItemGold, 100000}};
    return {purplePiece(call)};
}

Value exchangeEggs(Call& call) {
    // Granted in a statement of its own because the order in which arguments are evaluated is
    // open, and eggRecord has to read the counts after the exchange.
    const Goods granted = call.grantAll(call.whole(1) == 0 ? claimEggPacks(call) : openEggs(call, call.whole(1)));
    return ok(granted, eggRecord(call));
}

const Tokens kRoses{"Rosen", 2200};

Value exchangeRoses(Call& call) {
    // Job 2 and grade 4 give item 2 * 1000 + 100 + 4 = 2104.
    const auto rune = [&](Int grade) { return ItemStack{call.me.ujob * 1000 + 100 + grade, 1}; };
    const Goods rows[] = {{{kItemEssence, 2000}, {kItemRuneShard, 2000}, {kExperienceCard, 1}, {kLuckCard, 1}},
                          {{kItemRuneShard, 1000}, {kGoldCard, 1}},
                          {rune(4), {kItemEssence, 200}},
                          {rune(3), {kItemEssence, 100}},
                          {{kGoldHammer, 2}, {call.random.between(kItemFirstShard, kItemLastShard), 1888}},
                          {{kItemLargeGemBag, 1}},
                          {{kSilverHammer, 1}}};
    // The request carries the price in roses, and its place in kRoseCosts picks the row, so the
    // rows must stay in the order of the prices.
    const Goods& goods = numberedRow(rows, numberOf(kRoseCosts, call.whole(1)));
    kRoses.pay(call, call.whole(1));
    return ok(call.grantAll(goods));
}

/// Five kinds, each with a reward of its own, and rewards for three combinations.
struct Collection {
    Int said;
    const char* infoCommand;
    const char* combineCommand;
    const char* claimCommand;
    const char* name;
    ItemStack rareReward;

    Tokens tokens(Int kind) const {
        constexpr std::array<Int, kCollectedKinds> kPerDay{4, 3, 3, 3, 2};
        // The parentheses make the inner sum a std::string first; two plain C strings could not be
        // added. Kind 3 of Speisen becomes "Speisen der Sorte 3".
        return {name + (" der Sorte " + std::to_string(kind)), numberedRow(kPerDay, kind)};
    }
};

struct Combination {
    std::vector<Int> kinds;
    ItemStack reward;
};
const Combination kCombinations[] = {
    {{1, 2}, {kItemEssence, 50}}, {{3, 4, 5}, {kItemBossTicket, 2}}, {{1, 2, 3, 4, 5}, {kItemGems, 100}}};

void addCollection(Events& events, const Collection& collection) {
    events.open(collection.said);
    // Captured by value, since addExchanges passes temporaries that are gone once addCollection
    // has returned.
    events.add(collection.infoCommand, [collection](Call& call) {
        std::vector<Int> counts;
        for (Int kind = 1; kind <= kCollectedKinds; ++kind) counts.push_back(collection.tokens(kind).held(call));
        return ok(counts, eventTimeText());
    });
    events.add(collection.combineCommand, [collection](Call& call) {
        const Combination& combination = numberedRow(kCombinations, call.whole(1));
        for (const Int kind : combination.kinds) collection.tokens(kind).pay(call, 1);
        return ok(call.grantAll({combination.reward}));
    });
    events.add(collection.claimCommand, [collection](Call& call) {
        const Int kind = call.whole(1);
        collection.tokens(kind).pay(call, 1);
        return ok(call.grantAll({kind == 3 || kind == 5 ? collection.rareReward : ItemStack{kItemGold, 50000}}));
    });
}

}  // namespace

void addExchanges(Events& events) {
    // 10006 and 10008 are not in this list because addCollection opens them.
    for (const Int said : {10002, 10015, 10029, 10036}) events.open(said);
    events.add("getGoblinNum", [](Call& call) { return ok(kTears.held(call), eventTimeText()); });
    events.add("getGoblinItem", exchangeTears);
    events.add("getAct15Info", pumpkinCounts);
    events.add("Act15changeNanGua", exchangePumpkins);
    events.add("getAct29Info", [](Call& call) { return ok(eggRecord(call), eventTimeText()); });
    events.add("getAct29Reward", exchangeEggs);
    events.add("getAct36Info", [](Call& call) {
        return ok(Value::object({{"v8", kRoses.held(call)}}), eventTimeText());
    });
    events.add("getAct36Reward", exchangeRoses);
    addCollection(events,
                  {10006, "getChihuoInfo", "getChihuoComb", "getChihuoReward", "Speisen", {kItemReputation, 200}});
    addCollection(
        events, {10008, "getGuoqingInfo", "getGuoqingComb", "getGuoqingReward", "Rätselteile", {kItemLargeGemBag, 5}});
}

}  // namespace standin
