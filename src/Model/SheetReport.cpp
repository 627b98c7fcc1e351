/*
 * Writes the attribute sheet of a player or a partner as a list of styled text runs. Both entry
 * points fill a Subject, whose two functions hide whether an AttributeSheet or a PartnerSheet
 * supplies the numbers, and hand it to a Report. Constructing the Report already writes the title
 * and the attribute, combat and artifact sections. The entry points then append the sections that
 * apply and move the runs out with take. Runs are only ever appended, so the order of the calls is
 * the order on the screen.
 */
#include "Model/SheetReport.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "Model/ConfigData.h"
#include "Model/Elements.h"
#include "Model/PartnerSheet.h"
#include "Model/Portraits.h"
#include "Model/Properties.h"
#include "Model/Unlocks.h"
#include "Model/User.h"

namespace game {
namespace {

struct Style {
    double size;
    engine::Color color;
};
constexpr engine::Color kLabelColor{173, 142, 185};
constexpr engine::Color kValueColor{0, 255, 0};
constexpr Style kPlain{25, engine::kBlack};
constexpr Style kTitle{25, {0, 204, 255}};
constexpr Style kPower{25, {255, 153, 0}};
constexpr Style kHeading{30, engine::kWhite};
constexpr Style kLabel{25, kLabelColor};
constexpr Style kValue{25, kValueColor};
constexpr Style kSmallLabel{20, kLabelColor};
constexpr Style kSmallValue{20, kValueColor};
constexpr Style kArtifactName{25, {255, 38, 38}};
constexpr Style kArtifactValue{25, {108, 180, 120}};

// Factors for the derived gains that addAttributes prints in brackets behind an attribute.
constexpr double kHitPerStrength = 0.6;
constexpr double kEvasionPerAgility = 0.2;
constexpr double kHpPerStamina = 10;
// A critical hit does this much of the normal damage before the critical damage property is added.
constexpr double kBaseCriticalPercent = 180;
constexpr double kPercent = 100;
/// This much piercing ignores half of a defence.
constexpr double kHalfPierce = 100;

// clang-format off
constexpr FixedTable<double, 21> kArtifactTierValues{{
    {13, 700}, {14, 400}, {16, 300}, {17, 300}, {21, 200}, {24, 300}, {25, 20}, {28, 500}, {29, 1000}, {30, 1000},
    {33, 800}, {34, 800}, {35, 800}, {36, 800}, {37, 800}, {38, 800}, {39, 500}, {46, 8}, {47, 8}, {48, 800}, {49, 8}}};
// clang-format on
constexpr FixedTable<std::string_view, 3> kPiercedDefences{{{kPropPhysicalPierce, "Physische RESIS)"},
                                                            {kPropMagicPierce, "Magische RESIS)"},
                                                            {kPropArmorPierce, " Rüstung)"}}};

/// One of an element's values in a format. It is shown in whole percent when the format has that sign.
struct ElementFigure {
    std::string_view before;
    // 0 marks an unused slot, which addFigure skips.
    Int property = 0;
    std::string_view format;
    // Printed behind the value in the label style; when empty, no run is added.
    std::string_view after = {};
};
struct ElementLine {
    Int element;
    std::string_view name;
    std::array<ElementFigure, 2> figures;
    ElementFigure bonus;
};
// An element with a single figure leaves the second entry of its array zeroed, and its property 0
// keeps that entry off the sheet. The bonus is shown only from level kElementBand on.
constexpr ElementLine kElementLines[]{
    {kElementFire,
     "Feuer Lv.",
     {{{"Minimaler Schaden", kPropMinDamage, "+{}"}, {"Maximaler Schaden", kPropMaxDamage, "+{}"}}},
     {"（", kPropArmorBreak, "Attacken ignorieren Rüstung +{}% ", "）"}},
    {kElementEarth,
     "Erde Lv.",
     {{{"Rüstung", kPropArmor, "+{}"}}},
     {"（", kPropStunChance, "{}% Chance Angreifer zu betäuben bei Schadenszufügung.", "）"}},
    {kElementWind,
     "Wind Lv.",
     {{{"Extra ", kPropEvasionBoost, "{}%", "Ausweichrate"}, {", Magie Resis", kPropMagicResistBoost, "+{}%"}}},
     {"（", kPropDebuffGuard, "+{}% Chance Debuff zu ignorieren.", "）"}},
    {kElementWater,
     "Wasser Lv.",
     {{{"HP", kPropHpBoost, "+{}%"}}},
     {"（", kPropDebuffStrength, "Chancen u. Effekte v. Debuffs initiiert d. Fähigkeiten + {}%", "）"}},
};

// Takes a fraction, not a percentage: 0.25 becomes "25.0%".
std::string percentText(double share) {
    return fmt::format("{:.1f}%", share * kPercent);
}

/// Whose sheet it is.
struct Subject {
    Int level;
    std::string name;
    std::string className;
    Int power;
    Int mainAttribute;
    std::map<Int, EquipRecord> gear;
    /// A property as it enters the formulas, and as its line shows it.
    std::function<double(Int)> effective;
    // Only for display; the derived gains and percentages are computed from effective.
    std::function<double(Int)> headline;
};

// Collects the runs of one sheet. It keeps a reference to the config, and the Subject's functions
// may refer to a sheet of the caller, so both must outlive it.
class Report {
public:
    // The body reads who_ because subject has been moved from by then.
    Report(const ConfigData& config, Subject subject) : config_(config), who_(std::move(subject)) {
        add(kTitle, fmt::format("Lv.{} {} [{}]\n", who_.level, who_.name, who_.className));
        add(kPower, fmt::format("Power: {}\n", who_.power));
        add(kLabel, "Attribute: Gesamt Attribute [Effektiv]\n");
        addAttributes();
        addCombatValues();
        addArtifacts();
    }

    void addElements(const ElementLevels& levels) {
        if (who_.level >= unlock::kElements) addSection("Element: \n");
        for (const ElementLine& line : kElementLines) {
            const Int level = entryOrZero(levels, line.element);
            if (level == 0) continue;
            // Element and level together select the row from which getSvalue reads every figure of
            // this line.
            const Int key = elementKey(line.element, level);
            addDetail(line.name, std::to_string(level));
            add(kSmallLabel, ": ");
            for (const ElementFigure& figure : line.figures) addFigure(key, figure);
            if (level >= kElementBand) addFigure(key, line.bonus);
            add(kPlain, " \n");
        }
    }

    void addEnchantments() {
        addSection("Aktuelle Verzauberung: \n");
        // Pieces that share an enchantment property are summed first and shown as one line.
        // Dividing only the sum keeps fractions that would be lost piece by piece: 150 and 150
        // make 3%, not 1% twice.
        PropTable sums;
        for (const auto& [etype, piece] : who_.gear) {
            if (!piece.hasEnchantment()) continue;
            sums.add(piece.encp,
                     static_cast<double>(config_.enchantment(piece.etype, piece.encp).valueAt(piece.enclv)));
        }
        for (const auto& [property, sum] : sums) addBonusLine(property, wholePart(sum / kPercent));
    }

    void addMedal(const SkillSet& skills, Int seniorstar) {
        addSection("Medailleneffekt: \n");
        for (const Int sid : skills) {
            // Passing a set of just this one skill gives each skill its own lines, so a property
            // that two skills raise appears twice instead of being summed.
            for (const auto& [property, value] : seniorProps(config_, {sid}, seniorstar)) {
                addBonusLine(property, toint(value / kPercent));
            }
        }
    }

    // Leaves the Report without its text, so it has to be the last call.
    engine::TextRuns take() { return std::move(runs_); }

private:
    // In each of the four attribute lines beginLine prints the headline value and returns the
    // effective one, from which the gains in the brackets are worked out.
    void addAttributes() {
        addSection("Grundlegende Attribute:\n");
        const double strength = beginLine("STR: ", kPropStrength);
        addGain(" [ Physische RESIS ", kPropStrength, strength);
        // The fraction of strength is dropped before the factor applies: 25.9 counts as 25 and
        // gives 15.
        addDetail(" HIT", numberText(kHitPerStrength * std::trunc(strength)));
        endAttribute(kPropStrength);

        const double agility = beginLine("BEW: ", kPropAgility);
        addGain(" [ Kritisch: ", kPropAgility, agility);
        // One fifth of agility: 50 gives 10.
        addGain(" Ausweichen", kPropAgility, agility * kEvasionPerAgility);
        endAttribute(kPropAgility);

        const double intelligence = beginLine("INT: ", kPropIntelligence);
        addGain(" [ Magie RESIS", kPropIntelligence, intelligence);
        // Regeneration grows with the square root, so four times the intelligence only doubles it:
        // 100 gives 10 and 400 gives 20.
        addGain(" Regeneration/umwenden", kPropIntelligence, std::sqrt(intelligence));
        add(kSmallLabel, "MP");
        endAttribute(kPropIntelligence);

        const double stamina = beginLine("STA: ", kPropStamina);
        addGain(" [ HP", kPropStamina, stamina * kHpPerStamina);
        addGain(" ZEHN", kPropStamina, stamina);
        // Stamina closes its bracket here and not through endAttribute, so this line never shows
        // damage gains.
        add(kSmallLabel, " ]\n");

        addNamedLine(kPropHp);
        addNamedLine(kPropMp);
    }

    // Closes the bracket that the first gain of the line opened. The main attribute also adds
    // damage, half of its effective value to the minimum and all of it to the maximum: 300 gives
    // 150 and 300.
    void endAttribute(Int attribute) {
        if (attribute == who_.mainAttribute) {
            addGain(" Min DMG", attribute, who_.effective(attribute) / 2);
            addGain(" Max DMG", attribute, who_.effective(attribute));
        }
        add(kSmallLabel, " ]\n");
    }

    void addCombatValues() {
        // The ratings that come to one half against an enemy of the same level.
        const auto level = static_cast<double>(who_.level);
        // At level 10 this is 10 * 11 * 3 + 50 = 380, and the resistance below is 11 * 100 = 1100.
        // The first grows with the square of the level and the second linearly, so a fixed rating
        // is worth less at each higher level.
        const double halfRating = level * (level + 1) * 3 + 50;
        const double halfResistance = (level + 1) * 100;

        addSection("Kampfattribute: ");
        addDetail(" [ Gegen", std::to_string(who_.level));
        add(kSmallLabel, "Gegner ]\n");
        addNamedLine(kPropMinDamage);
        addNamedLine(kPropMaxDamage);
        addDefence("Arm: ", kPropArmor, halfRating, "Eingehender Schaden");
        addDefence("Phys. RESIS: ", kPropPhysicalResist, halfResistance, "Eingehender physischer Schaden");
        addDefence("Mag. RESIS: ", kPropMagicResist, halfResistance, "Eingehender magischer Schaden");
        addCritical(halfRating);
        addExplainedLine("TREFFER: ", kPropHit, " [ Erhöht Attack Genauigkeit ]\n");
        addExplainedLine("EVA: ", kPropEvasion, " [ Erhöht Ausweichen von normalen Attacken ]\n");
        addExplainedLine("ZEHN: ", kPropToughness, " [ Verringert die Chance einen CRI Schlag zu nehmen ]\n");
    }

    // The share of damage kept off is rating / (half + rating). With a half of 380, a rating of
    // 380 gives 50.0% and 1140 gives 75.0%; a larger rating brings it closer to 100% without
    // reaching it.
    void addDefence(std::string_view label, Int property, double half, std::string_view damage) {
        const double rating = beginLine(label, property);
        addDetail(" [ Verringert ", percentText(rating / (half + rating)));
        add(kSmallLabel, damage);
        add(kSmallLabel, " ]\n");
    }

    // Uses the same curve as addDefence for normal attacks and shows half of that chance for
    // damage skills. Critical damage is held in hundredths of a percent, so an effective 2000 adds
    // 20 to the base and reads 200.0%.
    void addCritical(double half) {
        const double rating = beginLine("CRI: ", kPropCritical);
        const double chance = rating / (half + rating);
        addDetail(" [ Normale Attacke ", percentText(chance));
        addDetail("/Schaden Fähigkeiten", percentText(chance / 2));
        addDetail(" chance zu verursachen ",
                  fmt::format("{:.1f}%", kBaseCriticalPercent + who_.effective(kPropCriticalDamage) / kPercent));
        add(kSmallLabel, " Schaden ]\n");
    }

    /// Each tier counts once, and again as far as every worn piece is strengthened. Empty slots do not lower that.
    PropTable artifactBonuses() const {
        // Starts at the largest number so that the first piece sets the minimum. The loop covers
        // all worn pieces, including those without artifact tiers, so one weakly strengthened
        // ordinary piece limits the second count of every artifact.
        Int lowestUpLv = kLargestWhole;
        for (const auto& [etype, piece] : who_.gear) lowestUpLv = std::min(lowestUpLv, piece.uplv);
        PropTable advEquip;
        for (const auto& [etype, piece] : who_.gear) {
            if (piece.advlv <= 0) continue;
            // With 3 tiers and a lowest strengthening of 2 this is 3 + 2 = 5; from a lowest
            // strengthening of 3 on it stays at 6. A property worth 400 per tier then gets 2000 in
            // the first case.
            const auto tiers = static_cast<double>(piece.advlv + std::min(piece.advlv, lowestUpLv));
            // Properties shared by several artifacts add up in the table, so addArtifacts prints
            // one line for each property.
            for (const Int property : piece.artifactProps())
                advEquip.add(property, tiers * kArtifactTierValues[property]);
        }
        return advEquip;
    }

    void addArtifacts() {
        addSection("Artefakteigenschaften:\n");
        for (const auto& [property, value] : artifactBonuses()) {
            add(kArtifactName, nameOf(property) + "：");
            add(kArtifactValue, getPropStr3(config_, property, value));
            // An empty text means that the property pierces nothing. The table's texts carry the
            // closing bracket for the one opened here. A value of 300 ignores 300 / (300 + 100) =
            // 75.0% of the defence.
            if (const std::string_view defence = kPiercedDefences[property]; !defence.empty()) {
                add(kLabel, " (Ignorieren");
                add(kValue, percentText(value / (value + kHalfPierce)));
                add(kLabel, defence);
            }
            add(kArtifactValue, "\n");
        }
    }

    void addFigure(Int key, const ElementFigure& figure) {
        if (figure.property == 0) return;
        // Values shown in percent are held in hundredths of a percent, so 1200 with the format
        // "+{}%" reads "+12%". Without the sign the value is shown unscaled.
        const double unit = figure.format.find('%') == std::string_view::npos ? 1 : kPercent;
        const Int amount = wholePart(getSvalue(config_, key, figure.property) / unit);
        // The format comes from kElementLines at run time, hence fmt::runtime; a malformed one
        // throws here instead of failing to compile.
        addDetail(figure.before, fmt::format(fmt::runtime(figure.format), amount));
        if (!figure.after.empty()) add(kSmallLabel, figure.after);
    }

    // Takes whole percent, so callers divide the stored hundredths first.
    void addBonusLine(Int property, Int percent) {
        addDetail(nameOf(property), fmt::format("+{}%", percent));
        add(kPlain, " \n");
    }

    /// Returns the effective value, from which the rest of the line follows.
    double beginLine(std::string_view label, Int property) {
        add(kLabel, label);
        add(kValue, numberText(who_.headline(property)));
        return who_.effective(property);
    }

    void addNamedLine(Int property) {
        add(kLabel, nameOf(property) + "：");
        add(kValue, numberText(who_.headline(property)) + "\n");
    }

    // Needs only the headline, so the effective value that beginLine returns is dropped.
    void addExplainedLine(std::string_view label, Int property, std::string_view explanation) {
        beginLine(label, property);
        add(kSmallLabel, explanation);
    }

    // The gain is formatted by the rules of the attribute it comes from, not of the property it
    // raises.
    void addGain(std::string_view label, Int attribute, double gain) {
        addDetail(label, getPropStr2(config_, attribute, gain));
    }

    void addDetail(std::string_view label, std::string_view value) {
        add(kSmallLabel, label);
        add(kSmallValue, value);
    }

    // The plain run ends the section before. A line break after the heading must be part of its
    // text; the combat heading has none because its level note follows on the same line.
    void addSection(std::string_view heading) {
        add(kPlain, " \n");
        add(kHeading, heading);
    }

    // Copies the text, since callers pass views of temporary strings that are gone after the call.
    void add(const Style& style, std::string_view text) {
        runs_.push_back({std::string(text), style.size, style.color});
    }
    // An unknown property takes the name of the blank row, so no caller has to check for it.
    const std::string& nameOf(Int property) const { return config_.cfg_equip_prop.orBlank(property).name; }

    const ConfigData& config_;
    Subject who_;
    engine::TextRuns runs_;
};

}  // namespace

engine::TextRuns playerReport(const ConfigData& config, const User& player) {
    const AttributeSheet sheet = player.attributeSheet();
    // Truncates the sum before the boost is applied. This lambda and the one for effective refer
    // to the local sheet, which works because only the finished runs leave the function.
    const auto headline = [&sheet](Int property) {
        return static_cast<double>(boosted(std::trunc(sheet.sum(property)), sheet.boost(property)));
    };
    Report report(config, {.level = player.ulv,
                           .name = player.uname,
                           .className = player.getJobName(),
                           .power = player.zhanli,
                           .mainAttribute = mainAttributeOf(player.ujob),
                           .gear = player.piecesIn(player.userEquip),
                           .effective = [&sheet](Int property) { return sheet.value(property); },
                           .headline = headline});
    report.addElements(player.elementLevel);
    report.addEnchantments();
    report.addMedal(player.userSeniorSkill, player.seniorstar);
    return report.take();
}

// The partner is rated at the player's level, both in its sheet and in the combat section. Its
// report has no element or medal section, as those are read from the player's own skills and
// levels.
engine::TextRuns partnerReport(const ConfigData& config, const User& player, const PartnerRecord& partner) {
    const PartnerSheet sheet(partner, player.ulv);
    // A partner without a slot record counts as wearing nothing; its artifact and enchantment
    // sections then consist of their headings.
    const auto slots = player.userPartnerEquip.find(partner.partnerid);
    Report report(config,
                  {.level = player.ulv,
                   .name = partner.name,
                   .className = getJobName(partner.mainp),
                   .power = sheet.zhanli(),
                   .mainAttribute = partner.mainp,
                   .gear = player.piecesIn(slots == player.userPartnerEquip.end() ? WornSlots{} : slots->second),
                   .effective = [&sheet](Int property) { return sheet.value(property); },
                   .headline = [&sheet](Int property) { return sheet.headline(property); }});
    report.addEnchantments();
    return report.take();
}

}  // namespace game
