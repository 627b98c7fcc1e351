/*
 * Combines a character's values from class, gear, elements, skills and medal into final numbers.
 * AttributeSheet::of fills the four outside sources first, then deriveBase works out the boosted
 * attributes and the secondary values that follow from them. A value is the sum over all sources,
 * raised by the percentage that its booster property gathers from every source but the base.
 * Property 0 means none, which is also what the fixed tables give for an unknown id.
 */
#include "Model/AttributeSheet.h"

#include "Model/ConfigData.h"
#include "Model/Ids.h"

namespace game {
namespace {

// Minimum and maximum damage share one booster. A property that is missing here keeps its plain
// sum.
constexpr FixedTable<Int, 15> kBoosters{{
    {kPropStrength, kPropStrengthBoost},
    {kPropAgility, kPropAgilityBoost},
    {kPropIntelligence, kPropIntelligenceBoost},
    {kPropStamina, kPropStaminaBoost},
    {kPropArmor, kPropArmorBoost},
    {kPropMagicResist, kPropMagicResistBoost},
    {kPropHit, kPropHitBoost},
    {kPropEvasion, kPropEvasionBoost},
    {kPropToughness, kPropToughnessBoost},
    {kPropMinDamage, kPropDamageBoost},
    {kPropMaxDamage, kPropDamageBoost},
    {kPropCritical, kPropCriticalBoost},
    {kPropHp, kPropHpBoost},
    {kPropMp, kPropMpBoost},
    {kPropPhysicalResist, kPropPhysicalResistBoost},
}};

// Both arrays run parallel to kAttributes, so their order must match it.
struct ClassAttributes {
    std::array<double, kAttributes.size()> base{};
    std::array<double, kAttributes.size()> growth{};
    Int main = 0;
};

constexpr FixedTable<ClassAttributes, 3> kClasses{{
    {kJobWarrior, {{11, 9, 9, 11}, {3, 1, 1, 2}, kPropStrength}},
    {kJobHunter, {{9, 12, 9, 10}, {1, 3, 1, 2}, kPropAgility}},
    {kJobMage, {{9, 9, 12, 10}, {1, 1, 3, 2}, kPropIntelligence}},
}};
constexpr double kBareMinDamage = 5;
constexpr double kBareMaxDamage = 10;

struct PassiveSkill {
    Int property = 0;
    Int position = 0;  ///< Of its value in the buff's list.
};

/// By the first three digits of the skill id.
constexpr FixedTable<PassiveSkill, 5> kPassiveSkills{{
    {208, {kPropDamageBoost, 2}},
    {210, {kPropCriticalBoost, 1}},
    {103, {kPropArmorBoost, 2}},
    {110, {kPropCriticalDamage, 1}},
    {310, {kPropMpBoost, 2}},
}};
// Ids from here on have more than three digits and take their values from the list of their grade.
constexpr Int kFirstGradedSkill = 1000;

// Fire stands here twice because it raises both ends of the damage range.
constexpr std::pair<Int, Int> kElementProperties[]{
    {kElementFire, kPropMinDamage},        {kElementFire, kPropMaxDamage}, {kElementEarth, kPropArmor},
    {kElementWind, kPropMagicResistBoost}, {kElementWater, kPropHpBoost},
};

// Drops digits from the end until three are left: 21012 becomes 2101, then 210. Smaller ids pass
// unchanged.
Int firstThreeDigits(Int sid) {
    while (sid >= kFirstGradedSkill) sid /= 10;
    return sid;
}

// Grades count from 1, so grade 1 reads entry 0, and a grade outside the list gives an empty view.
// The view refers to the buff's own text and must not outlive it.
std::string_view valuesOfGrade(const BuffRow& buff, Int sid) {
    if (sid < kFirstGradedSkill) return buff.bvalue;
    const Int grade = runeGrade(sid);
    if (grade < 1 || grade > std::ssize(buff.bvalueByGrade)) return {};
    return buff.bvalueByGrade[grade - 1];
}

}  // namespace

Int boosterOf(Int property) {
    return kBoosters[property];
}

// A boost of 500 is 5 percent, so 200 becomes 210.
Int boosted(double value, double boost) {
    return toint(value * (1 + boost / kHundredPercent));
}

Int mainAttributeOf(Int job) {
    return kClasses[job].main;
}

// An unknown class has zeros for all attributes and keeps just the bare damage range.
PropTable getBaseProps(Int job, Int level) {
    const ClassAttributes attributes = kClasses[job];
    PropTable table{{kPropMinDamage, kBareMinDamage}, {kPropMaxDamage, kBareMaxDamage}};
    for (std::size_t i = 0; i < kAttributes.size(); ++i) {
        // A warrior's first attribute at level 10 is 11 + 3 * 10 = 41.
        table.set(kAttributes[i], attributes.base[i] + attributes.growth[i] * static_cast<double>(level));
    }
    return table;
}

// The shares are added to what the table already holds, so a second call on the same table would
// count them twice.
void updateSecondProps(PropTable& table, Int job, Int level) {
    const auto lv = static_cast<double>(level);
    const double main = table[mainAttributeOf(job)];
    table.add(kPropHp, 10 * table[kPropStamina]);
    table.add(kPropMp, 20 * lv);
    table.add(kPropPhysicalResist, table[kPropStrength]);
    // Hit is rounded as a whole: strength 41 at level 10 with no earlier hit gives 24.6 + 60 =
    // 84.6, hence 85.
    table.set(kPropHit, static_cast<double>(toint(table[kPropHit] + 0.6 * table[kPropStrength] + 0.6 * lv * lv)));
    table.add(kPropEvasion, 0.2 * table[kPropAgility]);
    table.add(kPropCritical, table[kPropAgility]);
    table.add(kPropMagicResist, table[kPropIntelligence]);
    table.add(kPropToughness, table[kPropStamina]);
    table.add(kPropMinDamage, 0.5 * main);
    table.add(kPropMaxDamage, main);
    for (const Int carried : {kPropArmor, kPropPhysicalPierce, kPropMagicPierce}) table.add(carried, 0);
}

// A position outside the list, 0 included, gives 0 instead of reading past its ends.
Int getBuffValueBySid(Int sid, const BuffRow& buff, Int position) {
    const std::vector<Int> values = splitWholes(valuesOfGrade(buff, sid));
    return position >= 1 && position <= std::ssize(values) ? values[position - 1] : 0;
}

double getSvalue(const ConfigData& config, Int key, Int property) {
    // A key that is a multiple of the step gives 0 without a look-up.
    if (key % kElementKeyStep == 0) return 0;
    return lastValuesOf(config.cfg_element.orBlank(key).svalue)[property];
}

PropTable skillProps(const ConfigData& config, const SkillSet& skills) {
    PropTable table;
    for (const Int sid : skills) {
        const PassiveSkill passive = kPassiveSkills[firstThreeDigits(sid)];
        const SkillRow* skill = config.cfg_skill.find(sid);
        // Skills without a passive entry, and ids that the skill table lacks, contribute nothing.
        if (passive.property == 0 || !skill) continue;
        const Int value = getBuffValueBySid(sid, config.cfg_buff.orBlank(skill->buffid), passive.position);
        // Setting replaces, so of two skills with the same first three digits the later one
        // counts.
        table.set(passive.property, static_cast<double>(value));
    }
    return table;
}

PropTable elementProps(const ConfigData& config, const ElementLevels& levels) {
    PropTable table;
    for (const auto& [element, property] : kElementProperties) {
        table.set(property, getSvalue(config, elementKey(element, entryOrZero(levels, element)), property));
    }
    return table;
}

// Each value is rounded before the last star doubles it, so 2.6 would give 6 rather than 5. When
// two medal skills name the same property, the later one counts.
PropTable seniorProps(const ConfigData& config, const SkillSet& medalSkills, Int seniorstar) {
    const Int factor = seniorstar == kMaxSeniorStar ? 2 : 1;
    PropTable table;
    for (const Int sid : medalSkills) {
        for (const auto& [property, value] : PropTable::parse(config.cfg_skill.orBlank(sid).seniorvalue)) {
            table.set(property, static_cast<double>(toint(value) * factor));
        }
    }
    return table;
}

AttributeSheet AttributeSheet::of(const ConfigData& config, const EquipSheet& equipment, Int job, Int level,
                                  Int seniorstar) {
    AttributeSheet sheet{
        .gear = equipment.ep,
        .elements = elementProps(config, equipment.element),
        .skills = skillProps(config, equipment.skill),
        .senior = seniorProps(config, equipment.seniorskill, seniorstar),
    };
    // This must follow the filling of the other four tables, because the attributes it starts from
    // include their amounts and boosts.
    sheet.deriveBase(job, level);
    return sheet;
}

// The base is reset first, so repeated calls do not pile up. The boosted attributes go into a
// separate table and are not copied back, since value() would then add gear and boosts to them a
// second time.
void AttributeSheet::deriveBase(Int job, Int level) {
    base = getBaseProps(job, level);
    PropTable derived;
    for (const Int attribute : kAttributes) derived.set(attribute, value(attribute));
    updateSecondProps(derived, job, level);
    for (const auto& [property, amount] : derived) {
        // Damage is the exception: getBaseProps has already set it, and the derived amounts
        // replace that bare range.
        const bool isDamage = property == kPropMinDamage || property == kPropMaxDamage;
        if (isDamage || !base.contains(property)) base.set(property, amount);
    }
}

double AttributeSheet::sum(Int property) const {
    return base[property] + gear[property] + elements[property] + skills[property] + senior[property];
}

double AttributeSheet::boost(Int property) const {
    const Int booster = boosterOf(property);
    return gear[booster] + elements[booster] + senior[booster] + skills[booster];
}

// Without a booster the sum is returned unrounded.
double AttributeSheet::value(Int property) const {
    return boosterOf(property) == 0 ? sum(property) : static_cast<double>(boosted(sum(property), boost(property)));
}

}  // namespace game
