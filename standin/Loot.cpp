/*
 * Credits what fights and chests bring and writes the lists and objects that the client reads.
 * `fightRecord` wraps the log from `bookFight`, which grants the counters, passes the pieces to
 * `bookDrops` and grants the items last. `findChest` stands apart: its fields are meant to be
 * merged into a finished record.
 */
#include "standin/Loot.h"

namespace standin {
namespace {

constexpr Int kDropKept = 1;
constexpr Int kDropSold = 2;
constexpr Int kRestSeconds = 2;
constexpr Int kChestToKey = 10;

/// What a bronze chest can hold; better chests hold a multiple.
constexpr std::pair<Int, Int> kChestContents[] = {{kItemGems, 10},       {kItemEssence, 100},  {kItemDust, 10},
                                                  {kItemSmallGemBag, 2}, {kItemFirstDrill, 1}, {kItemMaterial, 1}};

}  // namespace

bool sellsAtOnce(const Character& character, Int quality) {
    // A piece of exactly the chosen quality is kept while there is room.
    return quality < character.sellstar || character.freeBagSlots() <= 0;
}

Value bookDrops(Character& character, const std::vector<EquipRecord>& pieces) {
    Value drops = Value::list();
    for (const EquipRecord& piece : pieces) {
        // Asked anew for each piece, since the one kept before may have filled the bag.
        if (!sellsAtOnce(character, piece.star)) {
            drops.push(listOf(kDropKept, character.keep(piece)));
            continue;
        }
        // The client only shows these proceeds and learns of them when it reloads its counters.
        const Proceeds proceeds = saleValue(piece);
        character.ucoin += proceeds.gold;
        character.s1 += proceeds.essence;
        drops.push(listOf(kDropSold, piece.star, proceeds.gold, proceeds.essence));
    }
    return drops;
}

Value bookFight(Call& call, const Fight& fight, const Loot& loot) {
    // A fight without a victory still gets a log of full length, with zeros and empty lists.
    const Loot won = fight.won() ? loot : Loot{};
    call.grantAll(
        {{kItemExperience, won.exp}, {kItemGold, won.gold}, {kItemEssence, won.essence}, {kItemGems, won.gems}});
    call.me.seniorexp += won.seniorExp;
    const Value drops = bookDrops(call.me, won.pieces);
    return listOf(static_cast<Int>(fight.result), fight.sides, fight.turns, won.exp, won.gold, drops, won.essence,
                  won.gems, call.grantAll(won.items), won.seniorExp);
}

Value fightRecord(Call& call, std::string_view type, const Fight& fight, const Loot& loot) {
    // Set for lost fights too.
    call.me.lastFight = call.now;
    return Value::object({{"type", type},
                          {"log", bookFight(call, fight, loot)},
                          {"battletime", fight.seconds + kRestSeconds},
                          {"box", 0},
                          {"nowmid", call.me.umid}});
}

Value findChest(Call& call, Int chest) {
    ItemStack content;
    // A chest's key has the chest's number less 10, so chest 31 needs item 21. Without the key the
    // chest is still reported, with an empty stack as its content.
    if (const Int key = chest - kChestToKey; call.me.count(key) > 0) {
        call.pay(key, 1);
        const auto [itemid, count] = call.random.pick(kChestContents);
        // The factor is 1 for chest 31 and 3 for chest 33, which turns 10 gems into 30.
        content = call.grant(itemid, count * (chest - kBronzeChest + 1));
    }
    return Value::object({{"box", chest}, {"boxitem", content.itemid}, {"boxcount", content.count}});
}

}  // namespace standin
