/*
 * Answers what an element may reach, what its research costs and how its bonuses read on screen.
 * The limits and prices are looked up in small threshold tables by player level, VIP level or
 * researches made. The two text functions turn element and level into one config key and read
 * their numbers through a shared helper, so both show values of the same config row.
 */
#include "Model/Elements.h"

#include <fmt/core.h>

#include "Model/AttributeSheet.h"
#include "Model/BuiltInTables.h"
#include "Model/Thresholds.h"

namespace game {
namespace {

// Rows ascend by their first number and start at 0, so a player below level 20 has a cap of 0. The
// last cap is kMaxElementLevel, which ties the table to the highest level there is.
constexpr Threshold kFireAndEarthCaps[] = {{0, 0}, {20, 5}, {30, 10}, {50, 15}, {70, kMaxElementLevel}};
constexpr Threshold kWindAndWaterCaps[] = {{0, 0}, {20, 5}, {40, 10}, {60, 15}, {70, kMaxElementLevel}};
constexpr Threshold kFreeResearchesByVip[] = {{0, 3}, {1, 4}, {4, 5}, {9, 6}, {14, 8}};
// Indexed by the researches already made today: the first costs 100 gems, and from the 16th on the
// price stays at kTopResearchPrice.
constexpr Threshold kResearchPrices[] = {{0, 100}, {2, 200}, {6, 400}, {10, 800}, {15, kTopResearchPrice}};

// Keyed by element id, not by position, so each row carries its own key.
constexpr FixedTable<std::string_view, 4> kShardNames{{{kElementFire, "Feuerscherbe"},
                                                       {kElementEarth, "Erdscherbe"},
                                                       {kElementWind, "Windscherbe"},
                                                       {kElementWater, "Wasserscherbe"}}};

/// The bonuses of one level of an element.
struct Bonuses {
    // Held by reference, so the config must outlive this object; both users create it as a local.
    const ConfigData& config;
    Int key;

    // Cuts the table's value to a whole number before anything else is done with it.
    Int whole(Int property) const { return wholePart(getSvalue(config, key, property)); }
    // Percentages are stored in hundredths of a percent, and the integer division drops the rest:
    // 1250 shows as 12.
    Int percent(Int property) const { return whole(property) / 100; }
};

}  // namespace

Int getTopPile(Int element, Int playerLevel) {
    // Relies on the order of the element ids: fire and earth must not lie above kElementEarth, and
    // wind and water must.
    return valueAt(element <= kElementEarth ? kFireAndEarthCaps : kWindAndWaterCaps, playerLevel);
}

Int getTopResTimes(Int vip) {
    return valueAt(kFreeResearchesByVip, vip);
}

Int getResCost(Int madeToday) {
    return valueAt(kResearchPrices, madeToday);
}

std::string shardName(Int element) {
    return std::string(kShardNames[element]);
}

std::string elementEffectText(const ConfigData& config, Int element, Int level) {
    const Bonuses bonus{config, elementKey(element, level)};
    switch (element) {
        case kElementFire:
            return fmt::format("Min DMG +{}, Max DMG +{}", bonus.whole(kPropMinDamage), bonus.whole(kPropMaxDamage));
        case kElementEarth: return fmt::format("Rüstung +{}", bonus.whole(kPropArmor));
        case kElementWind:
            return fmt::format("Ausweich Chance+{}%, Magie Resis+{}%.", bonus.percent(kPropEvasionBoost),
                               bonus.percent(kPropMagicResistBoost));
        // Water takes the default branch, as does an id that is none of the other three, so the
        // function returns a text on every path.
        default: return fmt::format("HP +{}%", bonus.percent(kPropHpBoost));
    }
}

std::string elementBandText(const ConfigData& config, Int element, Int level, Band band) {
    const Bonuses bonus{config, elementKey(element, level)};
    switch (element) {
        case kElementFire: return fmt::format("Attacken ignorieren Rüstung +{}%", bonus.percent(kPropArmorBreak));
        case kElementEarth:
            return fmt::format("{}% Chance Angreifer zu betäuben bei Schadenszufügung.",
                               bonus.percent(kPropStunChance));
        case kElementWind: return fmt::format("+{}% Chance Debuff zu ignorieren.", bonus.percent(kPropDebuffGuard));
        default:
            const Int power = bonus.percent(kPropDebuffStrength);
            // Only this text depends on the band: the one for the next band is worded more
            // briefly, with the same number. The other elements ignore the parameter.
            return band == Band::Next
                       ? fmt::format("Chancen u. Effekte v. Debuffs initiiert d. Fähigkeiten + {}%", power)
                       : fmt::format("Chancen und Effekte von Debuffs hervorgerufen durch Fähigkeiten + {}%", power);
    }
}

}  // namespace game
