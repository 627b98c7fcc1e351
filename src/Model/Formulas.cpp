/*
 * Computes what a piece of equipment is worth and what strengthening it costs. `updateEquipInfo`
 * fills the tables and scores from the raw properties; `equipCompare` reads the stored scores, so
 * it needs that call first. The gain per level in `getEquipUpInfo` and the closed sum in
 * `getRealPvalue` describe the same growth and must change together.
 */
#include "Model/Formulas.h"

#include <algorithm>
#include <cmath>

#include "Model/ConfigData.h"

namespace game {
namespace {

constexpr Int kLevelsPerStep = 5;
/// Strengthening gains more after every so many levels.
constexpr double kUpLvsPerStage = 5;
/// Above this template level strengthening is dearer.
constexpr Int kLastCheapLevel = 100;

constexpr FixedTable<double, 5> kQualityFactors{{
    {kQualityWhite, 0.2},
    {kQualityGreen, 0.4},
    {kQualityBlue, 0.6},
    {kQualityPurple, 0.8},
    {kQualityOrange, 1},
}};
constexpr FixedTable<double, 10> kSlotFactors{{
    {kSlotWeapon, 2},
    {kSlotOffHand, 1},
    {kSlotHelmet, 0.5},
    {kSlotChest, 0.5},
    {kSlotBelt, 1},
    {kSlotLegs, 0.5},
    {kSlotBoots, 1},
    {kSlotGloves, 1},
    {kSlotAmulet, 0.5},
    {kSlotRing, 1},
}};

// A main property of HP or MP counts a tenth and attributes count double: 500 HP and attributes of
// 30 in all give 50 + 60 = 110.
double scoreOf(const EquipRecord& piece, double first, double second, const PropTable& attributes) {
    const bool isPool = piece.p1 == kPropHp || piece.p1 == kPropMp;
    const double main = (isPool ? first / 10 : first) + (piece.p2 > 0 ? second : 0);
    double sum = 0;
    for (const Int attribute : kAttributes) sum += attributes[attribute];
    return main + 2 * sum;
}

// Reads `piece.ptable`, which must be parsed before. Gem ids without a row in `cfg_gem` are passed
// over.
PropTable attributesWithoutGems(const ConfigData& config, const EquipRecord& piece) {
    PropTable table;
    for (const Int attribute : kAttributes) table.set(attribute, piece.ptable[attribute]);
    for (const Int id : piece.gems()) {
        if (const GemRow* gem = config.cfg_gem.find(id)) table.set(gem->type, piece.ptable[gem->type] - gem->value);
    }
    return table;
}

}  // namespace

Int levelDownToStep(Int level) {
    return level - level % kLevelsPerStep;
}

// Level 43 gives 40 and level 3 gives 1, so prices multiplied by the step do not drop to zero.
Int levelStep(Int level) {
    return std::max(levelDownToStep(level), Int{1});
}

Int levelStep(const ConfigData& config, const EquipRecord& piece) {
    return levelStep(config.cfg_equip.orBlank(piece.ceid).lv);
}

// Each level adds 0.1, and 0.05 more for every full stage of five behind it. At `uplv` 12 that is
// 5 * 0.1 + 5 * 0.15 + 2 * 0.2 = 1.65, which the quality factor then scales.
Int getRealPvalue(double value, Int star, Int uplv) {
    const auto level = static_cast<double>(uplv);
    const double stages = std::floor(level / kUpLvsPerStage);
    const double rest = level - kUpLvsPerStage * stages;
    const double growth = 0.1 * level + 0.25 * stages * (stages - 1) / 2 + 0.05 * stages * rest;
    return floorOf((1 + growth * kQualityFactors[star]) * value);
}

// From `uplv` 0 an orange weapon of template level 1 gains 10 percent and costs (0.1 + 5 + 5) * 5
// * 0.1 * 2 = 10.1, so 10 essence.
EquipUpInfo getEquipUpInfo(Int star, Int uplv, Int templateLevel, Int etype) {
    const double gain = (0.1 + 0.05 * std::floor(static_cast<double>(uplv) / kUpLvsPerStage)) * kQualityFactors[star];
    const auto next = static_cast<double>(uplv + 1);
    const double levelFactor = 0.5 * static_cast<double>(templateLevel) + 4.5;
    const double cost = templateLevel <= kLastCheapLevel
                            ? (0.1 * (next * next) + 5 * next + 5) * levelFactor * gain
                            : (0.2 * (next * next) + 5 * next + 5) * levelFactor * gain * (1 + gain);
    return {.essence = floorOf(cost * kSlotFactors[etype]), .gainPercent = floorOf(100 * gain)};
}

void updateEquipInfo(const ConfigData& config, EquipRecord& piece) {
    const auto real = [&](double value) { return static_cast<double>(getRealPvalue(value, piece.star, piece.uplv)); };
    // Must come first, as `score` and `old_ptable` build on the fresh table, and `oldscore` in
    // turn on `old_ptable`. `score` takes the strengthened main values, `oldscore` the raw ones.
    piece.ptable = PropTable::parse(piece.pstr);
    piece.score = scoreOf(piece, real(piece.p1value), real(piece.p2value), piece.ptable);
    piece.old_ptable = attributesWithoutGems(config, piece);
    piece.oldscore = scoreOf(piece, piece.p1value, piece.p2value, piece.old_ptable);
}

bool equipCompare(const ConfigData& config, const EquipRecord& a, const EquipRecord& b) {
    if (a.score != b.score) return a.score > b.score;
    if (a.isAdvEquip() != b.isAdvEquip()) return a.isAdvEquip();
    return config.cfg_equip.orBlank(a.ceid).lv > config.cfg_equip.orBlank(b.ceid).lv;
}

Int getEquipMinUpLvPvp(const std::map<Int, EquipRecord>& gear) {
    Int lowest = kLargestWhole;
    for (const Int slot : kSlots) {
        const auto worn = gear.find(slot);
        if (worn == gear.end()) return 0;
        lowest = std::min(lowest, worn->second.uplv);
    }
    return lowest;
}

// A bonus of 500 takes 5 percent off, before the result is rounded down.
Int discounted(double cost, double bonus) {
    return floorOf(cost * (1 - bonus / kHundredPercent));
}

}  // namespace game
