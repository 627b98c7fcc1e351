/*
 * Runs the climb through the tower: single fights, sweeps of beaten floors, the daily reset and
 * the list of holders. Lasting progress is one number in the state "tower", while the daily state
 * of the same name holds the floors used up today and the resets. recordOf joins both with the
 * cooldown, and the commands check that record before they act. Victories, final defeats and
 * sweeps all go through useUp, which closes a floor for the day.
 */
#include "Model/Tower.h"

#include <algorithm>

#include "Model/Unlocks.h"
#include "standin/Loot.h"
#include "standin/Monsters.h"

namespace standin {
namespace {

constexpr Int kLevelsPerFloor = 2;
constexpr Int kCooldownAfterDefeat = 5 * kMinute;
/// So many defeats use up a floor for the day, as one victory does.
constexpr Int kDefeatsPerFloor = 2;

constexpr Int kExpPerLevel = 60;
constexpr Int kGoldPerLevel = 150;
constexpr double kDropChance = 0.25;

/// For the top floor of a difficulty.
constexpr std::pair<Int, std::string_view> kTitles[] = {{2, "Turmstürmer"}, {3, "Himmelsherrscher"}};

// Floors are numbered on through the difficulties, so each difficulty starts where the last one
// ended. The third floor of the first difficulty is 4 levels above the unlock level.
Int bossLevel(const TowerRow& floor) {
    return unlock::kSkyTower + kLevelsPerFloor * (kTowerFloors * (floor.tlv - 1) + floor.floor() - 1);
}

/// The state "tower" counts the floors beaten, through all difficulties.
TowerRecord recordOf(Call& call) {
    TowerRecord record = TowerRecord::from(call.dailyState("tower"));
    for (Int difficulty = 1; difficulty <= kTowerDifficulties; ++difficulty) {
        // With nothing beaten, floor 1 is open in the first difficulty, and the others fall below
        // zero and are clamped to 0. Once the first is complete, it stays at its top floor and the
        // second opens with floor 1.
        const Int nextFloor = call.state("tower").whole() + 1 - kTowerFloors * (difficulty - 1);
        record.maxtid[difficulty - 1] = floorId(difficulty, std::clamp(nextFloor, Int{0}, kTowerFloors));
    }
    const Int wait = call.state("towerReadyAt").whole() - call.now;
    // -1 means ready to fight. A wait of exactly 0 becomes -1 too, which skipCooldown relies on
    // when it sets the time to now.
    record.pvtleft = wait > 0 ? wait : -1;
    return record;
}

void useUp(Call& call, Int tid) {
    // Starts from the whole record, so that the floors already used up and the reset count survive
    // the write.
    TowerRecord record = recordOf(call);
    record.tids.insert(tid);
    call.dailyState("tower") = record.toValue();
}

// Rolls anew on each call, so call it once for each floor cleared. A boss of level 40 gives 2400
// experience and 6000 gold.
Loot lootOf(Call& call, const TowerRow& floor) {
    const Int level = bossLevel(floor);
    Loot loot{.exp = kExpPerLevel * level, .gold = kGoldPerLevel * level};
    for (const Int itemid : {floor.item1, floor.item2, floor.item3}) {
        // An item id of 0 is an empty slot. Essence comes in the amount of the boss's level, other
        // items singly.
        if (itemid != 0) loot.items.push_back({itemid, itemid == kItemEssence ? level : 1});
    }
    if (call.random.chance(kDropChance)) loot.pieces.push_back(call.rollEquipment(level, kQualityGreen + floor.tlv));
    return loot;
}

// Titles are found by name in the table. A difficulty without an entry in kTitles gives none, and
// a title already held is not added twice.
void awardTitle(Call& call, Int difficulty) {
    for (const auto& [chid, title] : call.tables.cfg_chenghao) {
        const bool earned = std::ranges::count(kTitles, std::pair<Int, std::string_view>{difficulty, title.name}) > 0;
        if (earned && std::ranges::count(call.me.titles, chid) == 0) call.me.titles.push_back(chid);
    }
}

void recordVictory(Call& call, const TowerRow& floor) {
    useUp(call, floor.tid);
    // The maximum keeps progress from falling when a lower floor is beaten again on a later day.
    call.state("tower") = std::max(call.state("tower").whole(), kTowerFloors * (floor.tlv - 1) + floor.floor());
    call.worldState("towerHolders").set(std::to_string(floor.tid), call.me.uid);
    if (floor.floor() == kTowerFloors) awardTitle(call, floor.tlv);
}

void recordDefeat(Call& call, Int tid) {
    call.state("towerReadyAt") = call.now + kCooldownAfterDefeat;
    // The first defeat only starts the cooldown; the second also uses up the floor.
    if (addTo(call.dailyState("towerDefeats"), std::to_string(tid), 1) >= kDefeatsPerFloor) useUp(call, tid);
}

Value challenge(Call& call) {
    const TowerRecord record = recordOf(call);
    const TowerRow* floor = call.tables.cfg_tower.find(call.whole(1));
    require(call.me.ulv >= unlock::kSkyTower, "Der Himmelsturm öffnet sich ab Level 40");
    // The lookup gives null for an unknown id, so this test has to come before the lines that read
    // the floor.
    require(floor && floor->tid <= record.highestOpen(floor->tlv), "Diese Etage ist noch versperrt");
    require(!record.tids.contains(floor->tid), "Keine weiteren Chancen heute");
    require(record.pvtleft < 0, "Du bist noch erschöpft");
    const Fighter boss =
        makeBoss(call.tables, floor->name, floor->picindex, bossLevel(*floor), splitWholes(floor->skill));
    const Fight climb = fight(partyOf(call.me, call.me.bossskill), {boss}, call.tables, call.random);
    if (climb.won()) {
        recordVictory(call, *floor);
    } else {
        recordDefeat(call, floor->tid);
    }
    return ok(fightRecord(call, "pvt", climb, lootOf(call, *floor)));
}

// There is no fight here, so neither progress nor the holder of the floor changes.
Value sweepFloor(Call& call, const TowerRow& floor) {
    useUp(call, floor.tid);
    const Loot loot = lootOf(call, floor);
    call.grantAll({{kItemExperience, loot.exp}, {kItemGold, loot.gold}});
    return Value::object({{"tid", floor.tid},
                          {"exp", loot.exp},
                          {"coin", loot.gold},
                          {"equip", bookDrops(call.me, loot.pieces)},
                          {"item", toValue(call.grantAll(loot.items))}});
}

Value sweep(Call& call) {
    // Price and floors come from one snapshot, so the floors that sweepFloor uses up during the
    // loop do not affect the list. Only characters with VIP 0 pay.
    const TowerRecord record = recordOf(call);
    if (call.me.vip == 0) call.pay(kItemGems, record.sweepPrice(call.tables));
    Value log = Value::list();
    for (const Int tid : record.sweepable(call.tables)) log.push(sweepFloor(call, call.tables.cfg_tower.at(tid)));
    require(!log.empty(), "Es gibt keine bezwungene Etage, die heute noch offen ist.");
    return ok(Value::object({{"log", log}, {"msg", "Alle bezwungenen Etagen sind geräumt.\n"}}));
}

Value reset(Call& call) {
    require(call.me.vip >= kTowerResetVip, "Dafür brauchst du VIP 5.");
    require(recordOf(call).refreshnum == 0, "Du hast den Turm heute schon zurückgesetzt.");
    // The new record drops the used floors but carries the reset count, which blocks a second
    // reset today. Lasting progress and a running cooldown remain.
    call.dailyState("tower") = TowerRecord{.refreshnum = 1}.toValue();
    // Without this, one earlier defeat would still count and the next would close the floor at
    // once.
    call.dailyState("towerDefeats") = {};
    return ok("Der Himmelsturm wurde zurückgesetzt.");
}

Value skipCooldown(Call& call) {
    require(recordOf(call).pvtleft >= 0, "Du bist schon kampfbereit.");
    call.pay(kItemGems, kTowerSkipPrice);
    call.state("towerReadyAt") = call.now;
    return ok();
}

/// A floor is held by whoever beat it last, and until then by the first player who has its boss's level.
Value ranking(Call& call) {
    const std::vector<const Character*> players = call.players();
    Value entries = Value::list();
    for (const auto& [tid, floor] : call.tables.cfg_tower) {
        const Int winner = call.worldState("towerHolders").at(tid).whole();
        const auto holder = std::ranges::find_if(players, [winner, level = bossLevel(floor)](const Character* player) {
            return winner != 0 ? player->uid == winner : player->ulv >= level;
        });
        // A floor is left out when its winner is not among the players, or when it has no winner
        // and nobody has reached the boss's level.
        if (holder != players.end()) entries.push(Value::object({{"tid", tid}, {"uname", (*holder)->uname}}));
    }
    return ok(entries);
}

}  // namespace

void addTower(Router& router) {
    router.add("getSysPvtOpen", [](Call&) { return ok(kTowerDifficulties, ""); });
    router.add("getMyPvtInfo", [](Call& call) { return ok(recordOf(call)); });
    router.add("getPvtRank", ranking);
    router.add("pvt", challenge);
    router.add("pvtQuickAll", sweep);
    router.add("resetPvt", reset);
    router.add("cleanMyPvttime", skipCooldown);
}

}  // namespace standin
