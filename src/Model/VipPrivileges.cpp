/*
 * Builds the coloured text for one VIP level by comparing its table row with the row beneath it.
 * The page helper holds both rows and the runs gathered so far: its tests decide whether a field
 * deserves a line, and its line functions append the text. The builder asks about the privileges
 * one after another, so the order of its statements is the order of the text. Some lines depend on
 * table values, others on the level number itself.
 */
#include "Model/VipPrivileges.h"

#include <fmt/core.h>

#include "Model/Colors.h"
#include "Model/ConfigData.h"
#include "Model/Tower.h"

namespace game {
namespace {

constexpr double kTextSize = 20;
constexpr Int kSweepBonusVip = 8;
constexpr Int kForgeBonusVip = 10;

constexpr FixedTable<std::string_view, 3> kTrainingGrades{{{2, "Fortgeschr."}, {3, "Premium"}, {4, "Deluxe"}}};
constexpr FixedTable<std::string_view, 2> kDonationGrades{{{2, "40 Gilde Kapital"}, {3, "200 Gilde Kapital"}}};

// Supplies the wording for a grade whose table lookup comes back empty.
std::string_view orElse(std::string_view word, std::string_view otherwise) {
    return word.empty() ? otherwise : word;
}

class PrivilegePage {
public:
    // Level 0 has nothing beneath it, which the null pointer records.
    PrivilegePage(const ConfigData& tables, Int level)
        : row(tables.cfg_vip.orBlank(level)), below_(level > 0 ? &tables.cfg_vip.orBlank(level - 1) : nullptr) {}

    // Without a level beneath, every field counts as changed, so level 0 lists such values even
    // when they are 0.
    bool changes(Int VipRow::*field) const { return !below_ || below_->*field != row.*field; }
    // A field running 1, 2, 2, 3 over four levels, with a basic value of 1, gets a line on the
    // second and fourth only.
    bool raises(Int VipRow::*field, Int basic = 0) const { return row.*field > basic && changes(field); }

    void line(std::string_view lead, std::string_view value, std::string_view end = "\n",
              engine::Color color = UICommon::Green) {
        // The colour reaches only the middle run; lead and end stay white.
        runs.insert(runs.end(), {{std::string(lead), kTextSize, UICommon::White},
                                 {std::string(value), kTextSize, color},
                                 {std::string(end), kTextSize, UICommon::White}});
    }
    void line(std::string_view lead, Int count) { line(lead, std::to_string(count)); }

    const VipRow& row;
    engine::TextRuns runs;

private:
    const VipRow* below_;
};

}  // namespace

engine::TextRuns vipPrivileges(const ConfigData& tables, Int level) {
    PrivilegePage page(tables, level);
    const VipRow& row = page.row;
    page.line("Kaufen ", fmt::format("{} Edelsteine", row.pay), " und du kannst diese Privilegien sofort bekommen: \n",
              UICommon::OrangeE);
    if (level > 0) page.line("Alle Privilegien von ", fmt::format("VIP{}", level - 1), ".\n", UICommon::Gold);
    if (page.changes(&VipRow::quickpve)) page.line("Schnellkampf-Käufe pro Tag: ", row.quickpve);
    if (page.raises(&VipRow::buypvb)) page.line("Boss-Kampf-Käufe pro Tag: ", row.buypvb);
    if (level == kTowerResetVip) page.line("Himmelsturmzurücksetzungen pro Tag: ", "1", " mal.\n");
    if (page.changes(&VipRow::buycoin)) page.line("Goldkäufe pro Tag: ", row.buycoin);
    if (page.changes(&VipRow::element)) page.line("Normale Forschung ", row.element);
    if (page.raises(&VipRow::shopstar)) page.line("Zusätzliche Sockel in der Mall: ", row.shopstar);
    // The basic value 1 keeps grades 0 and 1 from getting a line, while a newly reached grade 3
    // reads "Premium".
    if (page.raises(&VipRow::plv, 1)) {
        page.line("Heldenkultivierung erlaubt: ", orElse(kTrainingGrades[row.plv], "Normal"));
    }
    if (page.raises(&VipRow::boxid)) {
        page.line("Einen Boss zu schlagen kann dir einbringen: ", tables.itemName(row.boxid));
    }
    if (page.raises(&VipRow::clubdonate, 1)) {
        page.line("Beitragslimit: ", orElse(kDonationGrades[row.clubdonate], "10 Gilde Kapital"));
    }
    if (page.raises(&VipRow::pvtquick)) page.line("Schaltet Himmelsturm frei ", " Durchlauf ", "Funktion.\n");
    if (page.raises(&VipRow::pvbquick)) page.line("Schaltet Boss frei", " Durchlauf ", "Funktion.\n");
    if (page.raises(&VipRow::clubboss)) page.line("Schaltet Monsterinvasion frei ", "Auto-Betritt", "Funktion.\n");
    // Equality puts this line on one level's page alone; higher pages cover it through their
    // reference to the level beneath.
    if (level == kSweepBonusVip) page.line("Bosssäuberung benutzen zum Erhalt von: ", "20%", " Essenz\n");
    if (level == kForgeBonusVip) {
        page.line("Schmieden von orange kann folgende Belohnungen bringen: ", "Art. Stück", " \n");
    }
    return page.runs;
}

}  // namespace game
