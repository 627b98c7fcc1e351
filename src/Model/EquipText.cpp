/*
 * Builds the coloured text that describes a piece, along with its name and the id list that
 * commands take. A short-lived builder holds references to config and piece and appends one run
 * after another, so the order of the calls in build is the order on screen. The numbers come from
 * the piece's property table and scores, which updateEquipInfo must have filled before.
 */
#include "Model/EquipText.h"

#include <fmt/core.h>

#include <algorithm>

#include "Model/Colors.h"
#include "Model/ConfigData.h"
#include "Model/Formulas.h"
#include "Model/Properties.h"
#include "Model/Quality.h"

namespace game {
namespace {

constexpr double kNameSize = 30;
constexpr double kMainSize = 25;
constexpr double kLineSize = 20;
constexpr engine::Color kJobColor{255, 255, 0};
constexpr engine::Color kScoreColor{0, 204, 255};
constexpr engine::Color kInactiveColor{128, 128, 128};
constexpr engine::Color kGemColor{245, 3, 247};

// Collects the runs for a single description. It stores only references, so config and piece must
// outlive it.
class Description {
public:
    Description(const ConfigData& config, const EquipRecord& piece) : config_(config), piece_(piece) {}

    engine::TextRuns build(const EquipDetailOptions& options) {
        addHeading();
        addMainProperty();
        // The further attributes appear only if the piece has any; the option decides whether gem
        // shares are shown apart or within the totals.
        if (!piece_.pstr.empty()) options.splitGems ? addAttributesApartFromGems() : addProperties();
        if (piece_.isAdvEquip()) addArtifact();
        // Tests whether a set level was given, not its value: a given level of 0 still tells what
        // the first step would activate.
        if (piece_.isAdvEquip() && options.setLevel) addActivation(*options.setLevel);
        addEnchantment();
        if (options.showGems) addGems();
        // Moves the runs out, so an object can build only once.
        return std::move(runs_);
    }

private:
    void addLine(const std::string& text, engine::Color color, double size = kLineSize) {
        // The line break is part of the run, so callers pass the bare text.
        runs_.push_back({text + "\n", size, color});
    }

    void addHeading() {
        addLine(getEquipName(config_, piece_), starToColor(piece_.star), kNameSize);
        // Pieces for any class get no such line, and kJobAny is never used as an index here.
        if (piece_.ejob != kJobAny) addLine(fmt::format("Nur {}.", ConfigData::cfg_jobs[piece_.ejob]), kJobColor);
        if (piece_.uplv >= kMaxUpLv) addLine("Kann nicht mehr erweitern!", UICommon::Red);
        addLine(fmt::format("Anfangspunkte: {}", wholePart(piece_.oldscore)), kScoreColor);
        // The gain from strengthening and gems. The difference is taken before it is made whole,
        // and a result of 0 gives no line.
        if (const Int extra = wholePart(piece_.score - piece_.oldscore); extra != 0) {
            addLine(fmt::format("Zusätzliche Punkte: {}", extra), UICommon::Purple);
        }
    }

    void addMainProperty() {
        // The stored values are the base ones; star and strengthening level are worked in here,
        // for display only.
        const Int first = getRealPvalue(piece_.p1value, piece_.star, piece_.uplv);
        const Int second = getRealPvalue(piece_.p2value, piece_.star, piece_.uplv);
        // Minimum and maximum damage share one line. For other pieces only the first property is
        // shown.
        const std::string text = piece_.hasDamageRange() ? fmt::format("Schaden: {} - {}", first, second)
                                                         : getPropStr(config_, piece_.p1, static_cast<double>(first));
        addLine(text, UICommon::White, kMainSize);
    }

    void addProperties() {
        // The whole table becomes one run, and no line break is added here.
        runs_.push_back({itemPropTableToText2(config_, piece_.ptable), kLineSize, starToColor(piece_.star)});
    }

    void addAttributesApartFromGems() {
        const engine::Color color = starToColor(piece_.star);
        for (const Int attribute : kAttributes) {
            const double total = piece_.ptable[attribute];
            // Asked before the table is, so an attribute raised by a gem gets the form with
            // brackets.
            if (const GemRow* gem = lastGemRaising(attribute)) {
                const std::string own =
                    getPropStr(config_, attribute, total - static_cast<double>(wholePart(gem->value)));
                addLine(fmt::format("{} [{} +{}]", own, gem->name, numberText(gem->value)), color);
            } else if (piece_.ptable.contains(attribute)) {
                addLine(getPropStr(config_, attribute, total), color);
            }
        }
    }

    // Goes through the sockets in order and lets a later match replace an earlier one. Ids without
    // a row are passed over, and null means that no gem raises the attribute.
    const GemRow* lastGemRaising(Int attribute) const {
        const GemRow* last = nullptr;
        for (const Int id : piece_.gems()) {
            const GemRow* gem = config_.cfg_gem.find(id);
            if (gem && gem->type == attribute) last = gem;
        }
        return last;
    }

    std::string artifactBonus(Int property, Int tier) const {
        // The bonus grows linearly with the tier: 50 per tier gives 150 at tier 3.
        return getPropStr(config_, property,
                          config_.cfg_equip_prop.orBlank(property).nvalue * static_cast<double>(tier));
    }

    void addArtifact() {
        addLine(fmt::format("T{} Artefakt: ", piece_.advlv), UICommon::Red);
        // A double artifact gets two lines, both at the same tier.
        for (const Int property : piece_.artifactProps()) addLine(artifactBonus(property, piece_.advlv), UICommon::Red);
    }

    // Compares the set level with the artifact's tier. At tier 5 and set level 3, a green line
    // shows the bonus of 3 and a grey one that of 4. At set level 0 only the grey line for 1
    // appears, and from 5 on only the green one, followed by the note on the best step.
    void addActivation(Int setLevel) {
        // A set level above the tier activates no more than the tier.
        const Int active = std::min(setLevel, piece_.advlv);
        const Int next = setLevel + 1;
        for (const Int property : piece_.artifactProps()) {
            if (setLevel > 0) {
                addLine(fmt::format("{} [Alle Ausrüstungen ausgestattet + {}  aktiviert]",
                                    artifactBonus(property, active), active),
                        UICommon::Green);
            }
            // Under this condition the next step is at most the artifact's tier.
            if (setLevel < piece_.advlv) {
                addLine(fmt::format("{} [Alle Ausrüstungen ausgestattet + {} um zu aktivieren]",
                                    artifactBonus(property, next), next),
                        kInactiveColor);
            }
        }
        if (piece_.advlv <= setLevel) addLine("Bereits auf bester Stufe", kInactiveColor);
    }

    void addEnchantment() {
        // Also holds for a piece with a level whose property is kNoEnchantment.
        if (!piece_.hasEnchantment()) {
            addLine("Derzeitge Verzauberung: Keine", UICommon::Green);
            return;
        }
        const EnchantRow& row = config_.enchantment(piece_.etype, piece_.encp);
        // Stored in hundredths of a percent; the integer division drops the rest.
        const Int percent = row.valueAt(piece_.enclv) / 100;
        // The colour follows the enchantment level, not the star of the piece.
        addLine(fmt::format("Aktuelle Verzauberung: {}+{}%", row.des, percent), starToColor(piece_.enclv));
    }

    void addGems() {
        for (const Int id : piece_.gems()) {
            // Empty sockets come as 0; an id without a row gives no line.
            if (const GemRow* gem = config_.cfg_gem.find(id)) {
                addLine(gem->name + " " + getPropStr(config_, gem->type, gem->value), kGemColor);
            }
        }
    }

    const ConfigData& config_;
    const EquipRecord& piece_;
    engine::TextRuns runs_;
};

}  // namespace

std::string getEquipName(const ConfigData& config, const EquipRecord& piece) {
    const EquipRow* row = config.cfg_equip.find(piece.ceid);
    // A piece whose template is not in the table still gets a readable name.
    if (!row) return "Falsche Ausrüstung";
    const std::string name = fmt::format("Lv{} {}", levelStep(row->lv), row->ename);
    return piece.uplv > 0 ? fmt::format("{}+{}", name, piece.uplv) : name;
}

std::string equipToString(const std::vector<EquipRecord>& pieces) {
    std::vector<Int> ids;
    ids.reserve(pieces.size());
    // These are the ids of the pieces themselves, not of their templates.
    for (const EquipRecord& piece : pieces) ids.push_back(piece.eid);
    return joinWholes(ids);
}

engine::TextRuns equipDetailRuns(const ConfigData& config, const EquipRecord& piece,
                                 const EquipDetailOptions& options) {
    return Description(config, piece).build(options);
}

}  // namespace game
