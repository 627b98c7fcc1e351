/*
 * Answers what a player can still do in the tower today and renders sweep results. `TowerRecord`
 * combines the highest open floor of each difficulty with the set of floors done today; the sweep
 * list follows from both, and the price from the length of that list. `TowerSweepEntry` turns one
 * floor's spoils into a report page, with names taken from the config tables.
 */
#include "Model/Tower.h"

#include <fmt/core.h>

#include <algorithm>

#include "Model/ConfigData.h"
#include "Model/RewardReport.h"
#include "base/Value.h"

namespace game {
namespace {

constexpr Int kSweepPricePerFloor = 20;
constexpr Int kHighestSweepPrice = 300;

constexpr FixedTable<std::string_view, 3> kDifficultyNames{{{1, "Normal"}, {2, "Schwer"}, {3, "Alptraum"}}};

}  // namespace

std::string_view difficultyName(Int difficulty) {
    return kDifficultyNames[difficulty];
}

Int topFloorId(const ConfigData& tables, Int difficulty) {
    Int top = 0;
    for (const auto& [tid, row] : tables.cfg_tower) {
        // Rows come in ascending id order, so the last match is the highest floor.
        if (row.tlv == difficulty) top = tid;
    }
    return top;
}

Int TowerRecord::highestOpen(Int difficulty) const {
    // Difficulties count from 1 and the array from 0; the range check keeps the index inside it.
    return difficulty >= 1 && difficulty <= kTowerDifficulties ? maxtid[difficulty - 1] : 0;
}

bool TowerRecord::allDone() const {
    // Finds the highest difficulty opened, stopping at 1 even if that has no open floor.
    Int difficulty = kTowerDifficulties;
    while (difficulty > 1 && !hasOpened(difficulty)) --difficulty;
    // Lower difficulties count as fully open. With floor 4 of difficulty 2 open, 13 * 1 + 4 = 17
    // floors must be done.
    return std::ssize(tids) == kTowerFloors * (difficulty - 1) + floorNumber(highestOpen(difficulty));
}

std::vector<Int> TowerRecord::sweepable(const ConfigData& tables) const {
    std::vector<Int> floors;
    for (const auto& [tid, row] : tables.cfg_tower) {
        // The highest open floor itself is left out, as it is not beaten yet: 2004 allows 2001 to
        // 2003, less those done today.
        if (tid < highestOpen(row.tlv) && !tids.contains(tid)) floors.push_back(tid);
    }
    return floors;
}

Int TowerRecord::sweepPrice(const ConfigData& tables) const {
    // The cap is reached at 15 floors, 15 * 20 = 300.
    return std::min(kSweepPricePerFloor * std::ssize(sweepable(tables)), kHighestSweepPrice);
}

TowerRecord TowerRecord::from(const Value& record) {
    // The set drops duplicates and sorts the ids, so `toValue` writes them in ascending order.
    const std::vector<Int> tids = splitWholes(record["tids"].text());
    return {.pvtleft = record["pvtleft"].whole(),
            .refreshnum = record["refreshnum"].whole(),
            .maxtid = {record["maxtid1"].whole(), record["maxtid2"].whole(), record["maxtid3"].whole()},
            .tids = {tids.begin(), tids.end()}};
}

Value TowerRecord::toValue() const {
    return Value::object({{"pvtleft", pvtleft},
                          {"refreshnum", refreshnum},
                          {"maxtid1", maxtid[0]},
                          {"maxtid2", maxtid[1]},
                          {"maxtid3", maxtid[2]},
                          {"tids", joinWholes({tids.begin(), tids.end()})}});
}

engine::TextRuns TowerSweepEntry::page(const ConfigData& tables) const {
    // An unknown floor gives a blank row, so the page still appears, without a floor name.
    const TowerRow& floor = tables.cfg_tower.orBlank(tid);
    RewardReport report(tables, {.soldGold = "Du erhälst: Gold*{}"});
    report.add("Erledigt")
        .add(std::string(difficultyName(floor.tlv)), UICommon::Blue3)
        .add(fmt::format(" {}\n", floor.name), UICommon::Gold)
        .add("Du erhälst: ")
        .add(fmt::format("Erf+{}", spoils.exp), UICommon::Purple)
        .addUnlessZero("Gold+{}", spoils.gold, kGoldOnDark)
        .addUnlessZero("Essenz+{}", spoils.essence, kEssenceOnDark)
        .addUnlessZero("Edelstein+{}", spoils.gems, kEssenceOnDark)
        .add("\n")
        .addDrops(spoils.drops);
    for (const ItemStack& stack : spoils.items) {
        if (!isKnownLoot(tables, stack)) continue;
        report.add("Du erhälst: ")
            .add(fmt::format("{}*{} ", tables.itemName(stack.itemid), stack.count),
                 stack.itemid == kItemLargeGemBag ? kEssenceOnDark : UICommon::GreenE)
            .add(" \n");
    }
    return report.add(" \n").runs();
}

TowerSweepEntry TowerSweepEntry::from(const Value& record) {
    // Several keys differ from the fields: `coin` is gold, `s1` essence and `ug` gems.
    return {.tid = record["tid"].whole(),
            .spoils = {.exp = record["exp"].whole(),
                       .gold = record["coin"].whole(),
                       .drops = record["equip"].records<EquipDrop>(),
                       .essence = record["s1"].whole(),
                       .gems = record["ug"].whole(),
                       .items = record["item"].records<ItemStack>()}};
}

}  // namespace game
