/*
 * Works out artifact codes, rank limits, devouring gains and the templates open to a player.
 * Nothing is stored here: each result follows from the arguments and the fixed tables.
 */
#include "Model/Artifacts.h"

#include "Model/ConfigData.h"
#include "Model/EquipRecord.h"

namespace game {
namespace {

/// The code of each slot's double artifact; its remainder is that of the single one.
constexpr FixedTable<Int, 10> kArtifactCodes{{
    {kSlotWeapon, 17014},
    {kSlotOffHand, 49035},
    {kSlotHelmet, 25033},
    {kSlotChest, 21048},
    {kSlotBelt, 39037},
    {kSlotLegs, 24046},
    {kSlotBoots, 28036},
    {kSlotGloves, 13038},
    {kSlotAmulet, 30034},
    {kSlotRing, 29047},
}};

constexpr double kDoubleArtifactRankFactor = 1.4;

}  // namespace

// The remainder strips the double artifact's share from the code; an unknown slot reads as 0 and
// stays 0.
Int getAdvPros(Int etype) {
    return kArtifactCodes[etype] % kDoubleArtifact;
}

Int getAdvPros2(Int etype) {
    return kArtifactCodes[etype];
}

// Bounds grow with the square of the rank, and one rank ends where the next begins. At rank 3 a
// single artifact spans 4 to 9, a double one 5 to 12, since 5.6 and 12.6 are floored.
RankBounds rankBounds(const EquipRecord& artifact) {
    const double factor = artifact.isAdv2Equip() ? kDoubleArtifactRankFactor : 1;
    const auto rank = static_cast<double>(artifact.advlv);
    return {floorOf((rank - 1) * (rank - 1) * factor), floorOf(rank * rank * factor)};
}

// The extra 1 lets a piece without any experience still count.
Int devourExperience(const std::vector<EquipRecord>& prey) {
    Int experience = 0;
    for (const EquipRecord& piece : prey) experience += piece.advexp + 1;
    return experience;
}

// The map puts the slots in ascending order, and a slot with no fitting row is left out. The
// pointers lead into the config's table, so it must outlive them.
std::vector<const EquipRow*> artifactTemplates(const ConfigData& config, Int level, Int job) {
    std::map<Int, const EquipRow*> bySlot;
    for (const auto& [eid, row] : config.cfg_equip) {
        if (row.lv > level || (row.ejob != kJobAny && row.ejob != job)) continue;
        const EquipRow*& best = bySlot[row.etype];
        // On equal levels the row met first stays.
        if (!best || row.lv > best->lv) best = &row;
    }
    std::vector<const EquipRow*> templates;
    for (const auto& [etype, row] : bySlot) templates.push_back(row);
    return templates;
}

}  // namespace game
