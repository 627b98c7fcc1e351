/*
 * Computes a companion's finished values and its power from the record and the player's level. The
 * constructor stores the companion's own values apart from the gear; a query then adds the gear in
 * sum, and finish adds the growth and the gear's percentage. value and headline share this path
 * and differ in the cut to whole numbers, so each hands itself on as the rule by which growth
 * reads attributes.
 */
#include "Model/PartnerSheet.h"

#include "Model/AttributeSheet.h"
#include "Model/Elements.h"
#include "Model/Ids.h"

namespace game {
namespace {

constexpr Int kPropLifeSteal = 17;
constexpr Int kPropThorns = 24;
constexpr Int kPropMpRegeneration = 25;

/// A property's part in the power: its value times the weight, raised by the amplifier's value times the rate.
struct PowerTerm {
    // For example, magic resistance 200 with magic pierce 50 adds 1 * 200 * (1 + 1 * 50 / 100) =
    // 300.
    Int property;
    double weight;
    Int amplifier;
    double rate;
    double unit;
};
constexpr PowerTerm kRatingTerms[]{
    {kPropArmor, 1, kPropDebuffGuard, 4, kHundredPercent},
    {kPropPhysicalResist, 1, kPropMpRegeneration, 40, kHundredPercent},
    {kPropMagicResist, 1, kPropMagicPierce, 1, 100},
    {kPropHit, 1, kPropArmorPierce, 1, 100},
    {kPropEvasion, 5, kPropPhysicalPierce, 1, 100},
    {kPropCritical, 1, kPropCriticalDamage, 1, kHundredPercent},
    {kPropToughness, 1, kPropThorns, 4, kHundredPercent},
};
constexpr double kLevelsToDoubleDamage = 70;
constexpr double kHpPerPower = 10;
constexpr double kLevelsPerMpPower = 60;

double rounded(double number) {
    return static_cast<double>(toint(number));
}

}  // namespace

PartnerSheet::PartnerSheet(const PartnerRecord& partner, Int level)
    : level_(static_cast<double>(level)), gear_(partner.equipProps), growth_(partner.oldzhuanjingProps) {
    // The initializers have already set level, gear and growth, which value needs in the loop.
    PropTable derived;
    for (const Int attribute : kAttributes) {
        // Gear stays out of own_, because sum adds it at each query. This must be set before value
        // reads it on the next line.
        own_.set(attribute, partner.total(attribute, level, {}) + rounded(partner.oldProps[attribute]));
        derived.set(attribute, value(attribute));
    }
    // The secondary properties are derived from the finished attributes, with gear and percentages
    // included.
    updateSecondProps(derived, partner.mainp, level);
    for (const auto& [property, amount] : derived) {
        // The attributes in own_ keep their raw values; copying the finished ones over them would
        // count the gear twice.
        if (!own_.contains(property)) own_.set(property, amount);
    }
}

double PartnerSheet::headline(Int property) const {
    // Passing headline on makes the growth use attributes that were cut in the same way.
    return finish(property, static_cast<double>(wholePart(sum(property))), &PartnerSheet::headline);
}

Int PartnerSheet::zhanli() const {
    const double damage =
        (value(kPropMinDamage) + value(kPropMaxDamage)) * (1 + value(kPropLifeSteal) / kHundredPercent);
    // Damage counts double at level 70, as (70 + 70) / 70 = 2. HP counts a tenth, and MP counts in
    // full at level 60.
    double power = damage * (kLevelsToDoubleDamage + level_) / kLevelsToDoubleDamage + value(kPropHp) / kHpPerPower +
                   value(kPropMp) * level_ / kLevelsPerMpPower;
    for (const PowerTerm& term : kRatingTerms) {
        power += term.weight * value(term.property) * (1 + term.rate * value(term.amplifier) / term.unit);
    }
    return toint(power);
}

double PartnerSheet::sum(Int property) const {
    // Only the gear's part is rounded here; the cultivation bonus was rounded in the constructor.
    return own_[property] + rounded(gear_[property]);
}

// Calls back into value or headline for the attribute. The recursion ends there, since an
// attribute falls to the default case and has no growth itself.
double PartnerSheet::growth(Int property, Rule attribute) const {
    const auto term = [this](GrowthKind kind, double points) { return points * kGrowthYield[kind] * growth_[kind]; };
    switch (property) {
        case kPropPhysicalResist: return term(kGrowthPower, (this->*attribute)(kPropStrength));
        case kPropCritical: return term(kGrowthAgility, (this->*attribute)(kPropAgility));
        case kPropMagicResist: return term(kGrowthIntelligence, (this->*attribute)(kPropIntelligence));
        // Stamina 50 with a growth value of 0.2 adds 50 * 10 * 0.2 = 100 HP.
        case kPropHp: return term(kGrowthEndurance, (this->*attribute)(kPropStamina));
        case kPropMp: return term(kGrowthMagic, level_);
        default: return 0;
    }
}

double PartnerSheet::finish(Int property, double sum, Rule attribute) const {
    // Growth is added before the percentage, so the booster raises it too.
    const double grown = sum + growth(property, attribute);
    const Int booster = property == kPropMp ? 0 : boosterOf(property);
    // The percentage is read from the gear alone, not from own_.
    return booster == 0 ? grown : static_cast<double>(boosted(grown, gear_[booster]));
}

}  // namespace game
