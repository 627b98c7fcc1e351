/*
 * Decides which owned pieces may be chosen for a purpose, in which order they are offered and
 * which are ticked beforehand. One rule per mode drives all of it: accepts filters by the rule,
 * candidates filters and sorts, and defaultPick sorts the candidates again by low value and copies
 * as many as the tick limit allows.
 */
#include "Model/EquipPick.h"

#include <algorithm>
#include <tuple>

#include "Model/ConfigData.h"

namespace game {
namespace {

// Either leaves a property out of the decision; Yes and No demand that it is present or absent.
enum class Need { Yes, No, Either };

struct Rule {
    Int tickLimit;
    /// Pieces of one slot are offered best first; the others are used up, and so offered cheapest first.
    bool oneSlot;
    Need worn, artifact, socketed, locked;
};

using enum Need;
/// In the order of `PickMode`.
constexpr Rule kRules[]{
    {.tickLimit = 0, .oneSlot = true, .worn = No, .artifact = Either, .socketed = Either, .locked = Either},
    {.tickLimit = kTraySize, .oneSlot = false, .worn = No, .artifact = No, .socketed = No, .locked = No},
    {.tickLimit = 1, .oneSlot = true, .worn = Either, .artifact = No, .socketed = Either, .locked = No},
    {.tickLimit = kTraySize, .oneSlot = false, .worn = No, .artifact = Yes, .socketed = No, .locked = No},
};

const Rule& ruleOf(PickMode mode) {
    // The mode's numeric value is the index, so a new mode needs its row at the same place in the
    // table.
    return kRules[static_cast<std::size_t>(mode)];
}

bool meets(Need need, bool fact) {
    // With No and a false fact both sides are false, hence equal, and the piece passes.
    return need == Either || (need == Yes) == fact;
}

Int templateLevel(const ConfigData& config, const EquipRecord* piece) {
    return config.cfg_equip.orBlank(piece->ceid).lv;
}

}  // namespace

Int EquipPick::tickLimit() const {
    return ruleOf(mode).tickLimit;
}

bool EquipPick::accepts(const EquipRecord& piece) const {
    const Rule& rule = ruleOf(mode);
    // The subject itself is never offered. The slot counts only under a one-slot rule; the tray
    // modes take pieces of every slot.
    return piece.eid != subject && (!rule.oneSlot || piece.etype == etype) && meets(rule.worn, piece.isEquiped()) &&
           meets(rule.artifact, piece.isAdvEquip()) && meets(rule.socketed, piece.isGemEquip()) &&
           meets(rule.locked, piece.isLocked());
}

// The pointers lead into the owned map and hold only while its entries live.
std::vector<const EquipRecord*> EquipPick::candidates(const ConfigData& config, const Pieces& owned) const {
    std::vector<const EquipRecord*> pieces;
    for (const auto& [eid, piece] : owned) {
        if (accepts(piece)) pieces.push_back(&piece);
    }
    if (ruleOf(mode).oneSlot) {
        std::ranges::sort(pieces, std::greater{}, [&](const EquipRecord* piece) {
            // Compared from left to right, greatest first: a piece that fits the job beats a
            // higher score. The piece id comes last to settle ties, since this sort is not stable.
            return std::tuple(piece->isJobFit(job), piece->score, piece->isAdvEquip(), templateLevel(config, piece),
                              piece->eid);
        });
    } else {
        std::ranges::stable_sort(pieces, {},
                                 [](const EquipRecord* piece) { return std::pair(piece->star, piece->lv); });
    }
    return pieces;
}

std::vector<EquipRecord> EquipPick::defaultPick(const ConfigData& config, const Pieces& owned) const {
    std::vector<const EquipRecord*> pieces = candidates(config, owned);
    // Low star comes first, then low template level; ties keep the order of candidates.
    std::ranges::stable_sort(
        pieces, {}, [&](const EquipRecord* piece) { return std::pair(piece->star, templateLevel(config, piece)); });
    std::vector<EquipRecord> pick;
    for (const EquipRecord* piece : pieces) {
        // With a limit of 0, as in Wear, nothing is picked.
        if (std::ssize(pick) < tickLimit()) pick.push_back(*piece);
    }
    return pick;
}

}  // namespace game
