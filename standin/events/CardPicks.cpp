/*
 * Runs three card games in which a player opens a card, sees its offer and then buys it or lets it
 * go. Two of them share the DrawGame functions and differ in record format and artifact slot; the
 * gem bags have their own functions, with purchase rewards and refresh fees. The open card lies in
 * the day's ledger between commands, so a view must come before a purchase, and a second view is
 * refused until the first card is closed.
 */
#include "Model/EventGames.h"
#include "standin/events/Deals.h"
#include "standin/events/Events.h"

namespace standin {
namespace {

struct Offer {
    CardGoods goods;
    Int gems;
};

constexpr Offer kOffers[] = {{{kItemSmallGemBag, 5}, 50}, {{kItemLargeGemBag, 2}, 80}, {{kItemBossTicket, 3}, 60},
                             {{kItemMaterial, 2}, 120},   {{kItemDust, 50}, 30},       {{kItemRuneShard, 10}, 40}};
constexpr double kArtifactChance = 0.2;
constexpr Int kArtifactGems = 888;

/// A card pick with a number of draws a day. Its ledger entry is the record that it sends.
struct DrawGame {
    // Names the daily ledger entry, so no two games may share a key.
    std::string key;
    CardTable (*read)(const Value&);
    Value (CardTable::*write)() const;
    /// 0 for any.
    Int artifactSlot;

    CardTable load(Call& call) const { return read(call.dailyState(key)); }
    Value store(Call& call, const CardTable& table) const { return call.dailyState(key) = (table.*write)(); }
};

const DrawGame kHiddenGifts{"act3", CardTable::fromMidAutumnRecord, &CardTable::toMidAutumnRecord, 0};
/// Its record has no price, so its cards are free.
const DrawGame kCardDraw{"act9", CardTable::fromDrawCardRecord, &CardTable::toDrawCardRecord, kSlotWeapon};

Int chosenCard(Call& call, const CardTable& table) {
    // Without this, a player could roll again and again until a good offer came up.
    require(!table.open, "Du hast bereits eine Karte geöffnet.");
    require(call.whole(1) >= 1 && call.whole(1) <= kPickCards, "Diese Karte gibt es nicht.");
    return call.whole(1);
}

Offer rollOffer(Call& call, Int artifactSlot) {
    // On average four draws in five give a fixed offer and the fifth an artifact chosen by the
    // character's level and class.
    if (!call.random.chance(kArtifactChance)) return call.random.pick(kOffers);
    const EquipRow& row = pickTemplate(call.tables, call.random, call.me.ulv, {artifactSlot, call.me.ujob});
    // For an artifact the count carries the equipment type, not a number of pieces; buy hands it
    // to artifactCode.
    return {{row.eid, row.etype}, kArtifactGems};
}

Value draw(Call& call, const DrawGame& game) {
    const CardTable table = game.load(call);
    const Int card = chosenCard(call, table);
    // The counter holds the draws already made today, so an allowance of 3 lets the counters 0, 1
    // and 2 through.
    require(table.counter < freeCardDraws(call.me.vip), "Du hast heute keine Ziehung mehr.");
    const Offer offer = rollOffer(call, game.artifactSlot);
    return ok(
        game.store(call, {.counter = table.counter + 1, .card = card, .goods = offer.goods, .price = offer.gems}));
}

/// Returns the table as it was.
CardTable closeCards(Call& call, const DrawGame& game) {
    const CardTable table = game.load(call);
    require(table.open, "Öffne zuerst eine Karte.");
    // Only the counter survives: closing a card does not give the draw back.
    game.store(call, {.counter = table.counter});
    return table;
}

Value buy(Call& call, const DrawGame& game) {
    const CardTable table = closeCards(call, game);
    const CardGoods& goods = table.goods;
    call.pay(kItemGems, table.price);
    if (!goods.isArtifact()) return ok(call.grant(goods.id, goods.count));
    call.requireBagSpace();
    const Int advp = artifactCode(goods.count, Artifact::Single);
    return ok(call.grant(ItemStack::of(EquipPreview{.eid = goods.id, .pcount = kQualityOrange, .advp = advp})));
}

void addDrawGame(Events& events, const DrawGame& game, const char* info, const char* view, const char* purchase) {
    // Each handler keeps its own copy of the game. Storing what was just loaded yields the record
    // for the reply.
    events.add(info, [game](Call& call) { return ok(game.store(call, game.load(call)), eventTimeText()); });
    events.add(view, [game](Call& call) { return draw(call, game); });
    events.add(purchase, [game](Call& call) { return buy(call, game); });
}

// The gem bags.

constexpr Int kGemKinds = 4;
constexpr Int kBagGems = 60;
constexpr Int kBagGold = 90000;

struct BagReward {
    Int purchases;
    Deal deal;
};

// Purchases are not used up by a claim, so five in one day open both rewards. bags reads exactly
// these two rows by index.
const BagReward kBagRewards[] = {{1, {.key = "act5.1", .goods = {{kItemSmallGemBag, 3}}, .limit = kOnceADay}},
                                 {5, {.key = "act5.2", .goods = {{kItemLargeGemBag, 3}}, .limit = kOnceADay}}};

bool waits(Call& call, const BagReward& reward) {
    return call.daily("act5.bought") >= reward.purchases && reward.deal.left(call) > 0;
}

CardTable bags(Call& call) {
    CardTable table = CardTable::fromGemBagRecord(call.dailyState("act5"));
    // The counter and the reward flags are worked out from the daily counts on each read, whatever
    // the record says. Before the first refresh the counter is 1.
    table.counter = call.daily("act5.refreshes") + 1;
    table.rewardWaits = {waits(call, kBagRewards[0]), waits(call, kBagRewards[1])};
    return table;
}

CardGoods rollGems(Call& call) {
    const Int kind = call.random.between(1, kGemKinds);
    const Int level = call.random.between(2, 4);
    return {gemId(kind, level), call.random.between(1, 3)};
}

Value viewBag(Call& call) {
    // Members are initialised in order, so a refused choice ends the request before any gems are
    // rolled.
    CardTable table{.card = chosenCard(call, bags(call)), .goods = rollGems(call), .secondGoods = rollGems(call)};
    table.costsGold = call.random.chance(0.5);
    table.price = table.costsGold ? kBagGold : kBagGems;
    call.dailyState("act5") = table.toGemBagRecord();
    // Read back through bags, because the table above has neither the counter nor the reward flags
    // filled in.
    return ok(bags(call).toGemBagRecord());
}

/// Returns the table as it was.
CardTable closeBags(Call& call) {
    const CardTable table = bags(call);
    require(table.open, "Öffne zuerst eine Karte.");
    // Clears the card alone; purchases and refreshes are counted under their own keys and carry
    // on.
    call.dailyState("act5") = {};
    return table;
}

Value buyBag(Call& call) {
    const CardTable table = closeBags(call);
    call.pay(table.costsGold ? kItemGold : kItemGems, table.price);
    ++call.daily("act5.bought");
    const Goods gems = {{table.goods.id, table.goods.count}, {table.secondGoods.id, table.secondGoods.count}};
    return ok(call.grantAll(gems), bags(call).toGemBagRecord());
}

Value refreshBags(Call& call) {
    // The price follows the counter from before this refresh. After two refreshes it is 3, which
    // prices the third; the reply then carries that fee along with the counter 4.
    const Int price = gemBagRefreshPrice(closeBags(call).counter, call.me.vip);
    call.pay(kItemGems, price);
    ++call.daily("act5.refreshes");
    return ok(with(bags(call).toGemBagRecord(), {{"price", price}}));
}

Value claimBagReward(Call& call) {
    const BagReward& reward = numberedRow(kBagRewards, call.whole(1));
    require(call.daily("act5.bought") >= reward.purchases,
            "Dafür musst du heute " + std::to_string(reward.purchases) + "-mal kaufen.");
    // take refuses a second claim on the same day. The flags are read after it, so the reply no
    // longer shows this reward as waiting.
    const Goods granted = reward.deal.take(call);
    return ok(granted, bags(call).toGemBagRecord());
}

}  // namespace

void addCardPicks(Events& events) {
    for (const Int said : {10003, 10005, 10009}) events.open(said);
    addDrawGame(events, kHiddenGifts, "getMidAutumnInfo", "viewMidAutumnGift", "buyMidAutumnGift");
    addDrawGame(events, kCardDraw, "getAct9CardInfo", "openAct9Card", "buyAct9Card");
    // The card draw has no such command: there, buying is what closes a card.
    events.add("resetMidAutumnGift", [](Call& call) {
        closeCards(call, kHiddenGifts);
        return ok();
    });
    events.add("getGemActInfo", [](Call& call) { return ok(bags(call).toGemBagRecord(), eventTimeText()); });
    events.add("viewGemActGift", viewBag);
    events.add("buyGemAct", buyBag);
    events.add("resetGemAct", refreshBags);
    events.add("getGemActReward", claimBagReward);
}

}  // namespace standin
