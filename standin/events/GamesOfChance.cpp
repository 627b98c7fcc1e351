/*
 * Runs three games of chance: a roulette with a free and a deluxe wheel, dates that fill an index
 * until a card can be turned, and a treasure search paid in gems or gold. A game checks its limit
 * or takes its price first, and then draws and grants the prize. Spins also earn medals, which
 * exchangeMedals trades for fixed goods.
 */
#include <algorithm>

#include "Model/EventGames.h"
#include "standin/events/Deals.h"
#include "standin/events/Events.h"

namespace standin {
namespace {

// The roulette.

struct Wheel {
    // The name registers the handler and also looks up the day's spins, so it must be the same in
    // both places.
    std::string command;
    Int spinsPerDay;
    Int gems;
    Int medals;
    // Runs parallel to kRoulettePrizes: the sector drawn picks the item there and its count here.
    std::array<Int, kRoulettePrizes.size()> counts;
};

const Wheel kFreeWheel{"getAct13Free", kFreeSpins, 0, 5, {200000, 1, 1, 1, 1, 50}};
const Wheel kDeluxeWheel{"getAct13Vip", kDeluxeSpins, kDeluxeSpinGems, 20, {500000, 5, 2, 2, 2, 200}};
const Tokens kMedals{"Medaillen", 30};
const std::array<ItemStack, kMedalPrices.size()> kMedalGoods{
    {{kItemLargeGemBag, 1}, {kItemMaterial, 2}, {kItemBossTicket, 5}, {kItemReputation, 1000}}};

Value rouletteInfo(Call& call) {
    return ok(call.successesToday(kFreeWheel.command), call.successesToday(kDeluxeWheel.command), kMedals.held(call),
              kFreeSpins, eventTimeText());
}

Value spin(Call& call, const Wheel& wheel) {
    require(call.successesToday(wheel.command) < wheel.spinsPerDay, "Du hast heute keine Drehung mehr.");
    call.pay(kItemGems, wheel.gems);
    kMedals.add(call, wheel.medals);
    const Int sector = call.random.between(0, std::ssize(kRoulettePrizes) - 1);
    return ok(call.grantAll({{kRoulettePrizes[sector], wheel.counts[sector]}}));
}

Value exchangeMedals(Call& call) {
    // The request carries the price, whose place in kMedalPrices picks the goods; a price that is
    // not listed gives the size plus one. The lookup comes before the payment.
    const Int row = std::ranges::find(kMedalPrices, call.whole(1)) - kMedalPrices.begin() + 1;
    const ItemStack& goods = numberedRow(kMedalGoods, row);
    kMedals.pay(call, call.whole(1));
    return ok(call.grantAll({goods}));
}

// The dates.

struct Date {
    Int runes;
    Int leastRise;
    Int mostRise;
    ItemStack gift;
};

// The third date costs 20 runes and raises the index by 175 to 300 a rune, against 80 to 220 for
// the first and 50 to 200 for the second.
const Date kDates[] = {
    {1, 80, 220, {kItemGold, 5000}}, {2, 100, 400, {kItemDust, 10}}, {20, 3500, 6000, {kItemSmallGemBag, 2}}};
const Tokens kRunes{"Runen", 150};
constexpr Int kCardFaces = 5;

Int dateIndex(Call& call) {
    return call.state("act17")["index"].whole();
}

Value goOnDate(Call& call) {
    const Date& date = numberedRow(kDates, call.whole(1));
    // A rise may carry the index past full; further dates then wait until turnDateCard has cleared
    // it, and the excess is lost.
    require(dateIndex(call) < kFullDateIndex, "Dreh zuerst die Karte um.");
    kRunes.pay(call, date.runes);
    const Int index = addTo(call.state("act17"), "index", call.random.between(date.leastRise, date.mostRise));
    return ok(call.grantAll({date.gift}), index, kRunes.held(call));
}

Value turnDateCard(Call& call) {
    require(dateIndex(call) >= kFullDateIndex, "Noch wartet niemand auf dich.");
    // Checked before the state is cleared, so a full bag does not cost the player the filled
    // index.
    call.requireBagSpace();
    call.state("act17") = {};
    const ItemStack piece = ItemStack::of(call.rollEquipment(call.me.ulv, kQualityOrange, {.job = call.me.ujob}));
    return ok(call.grantAll({{kItemLargeGemBag, 1}, piece}), call.random.between(0, kCardFaces - 1));
}

// The treasure search.

const Tokens kSearches{"Erforschungen", 10};
const ItemStack kGemSearchPrice{kItemGems, 20};
const ItemStack kGoldSearchPrice{kItemGold, 20000};
const Goods kRichFinds{{kItemLargeGemBag, 1}, {kItemMaterial, 1}, {kItemBossTicket, 2}};
const Goods kPlainFinds{{kItemSmallGemBag, 1}, {kItemDust, 10}, {kItemRuneShard, 2}};

Value search(Call& call, const ItemStack& price, const Goods& finds) {
    kSearches.pay(call, 1);
    call.pay(price.itemid, price.count);
    return ok(call.grant(call.random.pick(finds)));
}

}  // namespace

void addGamesOfChance(Events& events) {
    for (const Int said : {10001, 10013, 10017}) events.open(said);

    events.add("getAct13Info", rouletteInfo);
    for (const Wheel& wheel : {kFreeWheel, kDeluxeWheel}) {
        // The wheel is copied into the handler, as the list the loop runs over ends with the loop.
        events.add(wheel.command, [wheel](Call& call) { return spin(call, wheel); });
    }
    events.add("Act13changexz", exchangeMedals);

    events.add("act17info", [](Call& call) { return ok(kRunes.held(call), dateIndex(call), eventTimeText()); });
    events.add("Act17RewardNew", goOnDate);
    events.add("fanpai", turnDateCard);

    events.add("getSearchTimes", [](Call& call) { return ok(kSearches.held(call), eventTimeText()); });
    events.add("doSearchGem", [](Call& call) { return search(call, kGemSearchPrice, kRichFinds); });
    events.add("doSearchCoin", [](Call& call) { return search(call, kGoldSearchPrice, kPlainFinds); });
}

}  // namespace standin
