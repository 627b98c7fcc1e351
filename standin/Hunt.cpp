/*
 * Turns a character's fights on one map into booked loot and JSON records, either fight by fight
 * or summed up over a stretch of seconds. Both ways draw their counters from `earnings`. A single
 * fight is played out and booked by `fightRecord`, while `report` plays none of its own: it
 * multiplies the averages of the trial fights in `outlook` and does its own booking. In both, the
 * character's level and newest map are read and changed in a fixed order, which the comments below
 * explain.
 */
#include "standin/Hunt.h"

#include <algorithm>

#include "standin/TimedItems.h"

namespace standin {
namespace {

// Twenty trials let the win rate move in steps of 5 percent.
constexpr Int kTrialFights = 20;
/// The client's rest and the round trip between two fights.
constexpr Int kSecondsBetweenFights = 4;

constexpr Int kBaseGold = 20;
constexpr Int kGoldPerLevel = 10;
// Monsters of level 10 bring 1 + 10 / 4 = 3 essence per win, in whole numbers.
constexpr Int kLevelsPerEssence = 4;
constexpr Int kSeniorExpPerWin = 1;

// Indexed by quality. The weights add up to 1000, so the best quality makes up 5 of 1000 drops.
constexpr std::array<Int, 5> kQualityOdds{500, 320, 135, 40, 5};
// The two zeros keep the lowest two qualities out of a boss's loot.
constexpr std::array<Int, 5> kGuardianQualityOdds{0, 0, 60, 32, 8};
// Indexed by the distance from kBronzeChest.
constexpr std::array<Int, 3> kChestOdds{75, 20, 5};
constexpr double kChestChance = 0.01;
constexpr double kItemChance = 0.06;
// Item 21 is the key that `findChest` takes for a bronze chest, 31 - 10.
constexpr std::array<Int, 4> kCommonItems{kItemDust, kItemSmallGemBag, kItemRuneShard, 21};

/// Up to this level a character earns and finds more, so that the first minutes bring levels and fill the slots.
constexpr Int kLastBeginnerLevel = 11;
constexpr double kBeginnersLuck = 2.5;

/// A boss is worth so many ordinary fights.
constexpr Int kGuardianWorth = 5;
constexpr Int kFirstVictoryGems = 20;

/// How many won fights against monsters of one's own level fill that level.
double fightsPerLevel(Int level) {
    // Level 10 takes 2 + 5 + 12.5 = 19.5 fights.
    return 2 + level / 2.0 + level * level / 8.0;
}

// Runs while the constructor initializes its members, so a refusal comes before the habitat is
// built from the map.
const MapRow& reachedMap(const Call& call, Int mid) {
    // The table is asked as well as `umid`, because `guardianRecord` raises `umid` without looking
    // whether a further map exists.
    require(call.tables.cfg_map.contains(mid) && mid <= call.me.umid, "Diese Karte ist noch nicht freigeschaltet");
    return call.tables.cfg_map.at(mid);
}

Int randomChest(Random& random) {
    return kBronzeChest + random.weighted(kChestOdds);
}

}  // namespace

// The party and the gear's properties are taken once, here. `bonus` reads the buffs and the level
// afresh at each call.
Hunt::Hunt(Call& call, Int mid)
    : call_(call),
      map_(reachedMap(call, mid)),
      habitat_(call.tables, map_),
      party_(partyOf(call.me, call.me.skill)),
      gear_(call.me.gearProps()) {}

// The loot is rolled whatever the outcome; `bookFight` discards it when the fight was not won.
Value Hunt::fightPack() {
    Random& random = call_.random;
    const Fight outcome = fight(party_, habitat_.pack(random), call_.tables, random);
    Loot loot = earnings(1);
    if (random.chance(dropChance())) {
        loot.pieces = {call_.rollEquipment(habitat_.monsterLevel(), random.weighted(kQualityOdds))};
    }
    if (random.chance(kItemChance)) loot.items = {{random.pick(kCommonItems), 1}};

    Value record = with(fightRecord(call_, "pve", outcome, loot), {{"stat", statistics(outlook())}});
    // The chest's fields replace the "box" of 0 that `fightRecord` has set.
    if (outcome.won() && random.chance(kChestChance))
        return with(record, findChest(call_, randomChest(random)).members());
    return record;
}

// Builds a party of its own, because boss fights use `bossskill` where `party_` was made with
// `skill`.
Value Hunt::fightGuardian() {
    return guardianRecord(
        fight(partyOf(call_.me, call_.me.bossskill), {habitat_.guardian()}, call_.tables, call_.random));
}

Value Hunt::sweepGuardian() {
    // The comparison is strict, so the newest map's boss must be fought. A sweep therefore never
    // opens a map or earns the first victory's gems.
    require(map_.mid < call_.me.umid, "Besiege diesen Boss zuerst im Kampf.");
    return guardianRecord({.result = Fight::Result::Won, .sides = Value::list(), .turns = Value::list()});
}

Value Hunt::guardianRecord(const Fight& fight) {
    Character& me = call_.me;
    // A lost fight returns before any loot is rolled.
    if (!fight.won()) return fightRecord(call_, "pvb", fight, {});

    Loot loot = earnings(kGuardianWorth);
    const Int quality = call_.random.weighted(kGuardianQualityOdds);
    loot.pieces = {call_.rollEquipment(habitat_.monsterLevel(), quality, {.job = me.ujob})};
    // Holds only for the first victory, since raising `umid` makes the comparison fail from then
    // on.
    if (map_.mid == me.umid) {
        loot.gems = kFirstVictoryGems;
        ++me.umid;
    }
    // Has to follow the change of `umid`, which the record reports as "nowmid".
    const Value record = fightRecord(call_, "pvb", fight, loot);
    const Int chest = me.vipRow().boxid;
    return chest == 0 ? record : with(record, findChest(call_, chest).members());
}

// With 40 seconds per fight and a win rate of 0.8, 3600 seconds give 90 fights and 72 wins. The
// loot and the drops are worked out before experience is granted, because a rise above
// kLastBeginnerLevel would take beginner's luck out of them.
Value Hunt::report(std::string_view type, Int seconds) {
    Character& me = call_.me;
    const Outlook expected = outlook();
    const Int fights = floorOf(seconds / expected.secondsPerFight);
    const Int wins = toint(fights * expected.winRate);
    const Int oldLevel = me.ulv;

    Loot loot = earnings(wins);
    // Adds the sale proceeds to `loot`, so it must run before the counters are granted.
    const Value drops = bookReportedDrops(wins, loot);
    call_.grantAll({{kItemExperience, loot.exp}, {kItemGold, loot.gold}, {kItemEssence, loot.essence}});
    me.seniorexp += loot.seniorExp;
    Value chests = Value::list();
    // The number of chests is computed, not rolled: 200 wins find 2. Only their kinds are random.
    for (Int left = toint(wins * kChestChance); left > 0; --left)
        chests.push(findChest(call_, randomChest(call_.random)));

    const Value log = with(drops, {{"offlinetime", seconds},
                                   {"battletime", fights},
                                   {"win", wins},
                                   {"mapid", map_.mid},
                                   {"oldlv", oldLevel},
                                   {"newlv", me.ulv},
                                   {"addexp", loot.exp},
                                   {"addcoin", loot.gold},
                                   {"adds1", loot.essence},
                                   {"addseniorexp", loot.seniorExp}});
    return Value::object({{"type", type}, {"log", log}, {"boxs", chests}, {"stat", statistics(expected)}});
}

/// Keeps the best pieces while the bag has room, and adds what the others sell for to the loot.
Value Hunt::bookReportedDrops(Int wins, Loot& loot) {
    std::array<Int, kQualityOdds.size()> dropped{};
    std::array<Int, kQualityOdds.size()> sold{};
    // Only the quality is rolled at first. A full piece is made just for those that are kept.
    for (Int left = toint(wins * dropChance()); left > 0; --left) ++dropped[call_.random.weighted(kQualityOdds)];

    std::vector<EquipRecord> kept;
    // Going from the best quality down gives the free slots to the best pieces.
    for (Int quality = kQualityOrange; quality >= kQualityWhite; --quality) {
        // Every piece starts as sold and is taken off the count once kept. The bag is asked again
        // before each one: with 3 dropped and one slot left, 1 is kept and 2 are sold.
        for (sold[quality] = dropped[quality]; sold[quality] > 0 && !sellsAtOnce(call_.me, quality); --sold[quality]) {
            kept.push_back(call_.me.keep(call_.rollEquipment(habitat_.monsterLevel(), quality)));
        }
        const Proceeds each = saleValue(habitat_.monsterLevel(), quality);
        loot.gold += each.gold * sold[quality];
        loot.essence += each.essence * sold[quality];
    }
    return Value::object({{"equips", toValue(kept)}, {"dropequip", toValue(dropped)}, {"sellequip", toValue(sold)}});
}

// Averages the trial fights with a Random of its own, which leaves the draws of `call_.random`
// undisturbed. 17 wins in 20 trials give a rate of 0.85.
Hunt::Outlook Hunt::outlook() const {
    // The same dice each time, so that the figures move only when the character or the map does.
    Random random(map_.mid);
    double wins = 0;
    double seconds = 0;
    for (Int trial = 0; trial < kTrialFights; ++trial) {
        const Fight outcome = fight(party_, habitat_.pack(random), call_.tables, random);
        wins += outcome.won() ? 1 : 0;
        // Lost fights count too, since they take up time like the others.
        seconds += outcome.seconds + kSecondsBetweenFights;
    }
    return {wins / kTrialFights, seconds / kTrialFights};
}

// Projects one hour of fights. The client gets the list by position: win rate in percent, fights,
// gold, experience and dropped pieces.
Value Hunt::statistics(const Outlook& outlook) const {
    const double fights = kHour / outlook.secondsPerFight;
    const Int wins = toint(fights * outlook.winRate);
    const Loot hourly = earnings(wins);
    return listOf(toint(100 * outlook.winRate), toint(fights), hourly.gold, hourly.exp, toint(wins * dropChance()));
}

// Gear and buffs are added before beginner's luck multiplies them: 30 percent from gear and 20
// from a buff make 1.5, and 3.75 up to kLastBeginnerLevel.
double Hunt::bonus(Int property) const {
    double sum = gear_[property];
    for (const BuffRecord& buff : call_.me.buffs) {
        if (buff.bpvalue == property) sum += buff.bvalue;
    }
    return (1 + sum / kHundredPercent) * (call_.me.ulv <= kLastBeginnerLevel ? kBeginnersLuck : 1);
}

double Hunt::dropChance() const {
    // The bonus scales the map's own rate, so a rate of 0 stays 0 whatever the gear.
    return map_.rate / kHundredPercent * bonus(kPropDropChance);
}

// Each amount is rounded for one win and then multiplied, so 5 wins bring exactly five times as
// much as one. The level is that of the monsters, not the character's. Without a bonus, level 10
// pays 20 + 10 * 10 = 120 gold per win, and if that level spans 195 experience, 195 / 19.5 = 10 of
// it.
Loot Hunt::earnings(Int wins) const {
    const Int level = habitat_.monsterLevel();
    const LevelRow& bounds = call_.tables.cfg_userlv.at(level);
    return {.exp = wins * ceilingOf((bounds.maxexp - bounds.allexp) / fightsPerLevel(level) * bonus(kPropExperience)),
            .gold = wins * toint((kBaseGold + kGoldPerLevel * level) * bonus(kPropGoldFind)),
            .essence = wins * (1 + level / kLevelsPerEssence),
            .seniorExp = call_.me.senior != 0 ? wins * kSeniorExpPerWin : 0};
}

}  // namespace standin
