/*
 * Binds a dialog to one companion by id and not by pointer. adoptPartner stores the id when the
 * dialog opens, and the other lookups search for it again on each call. So a reload of the
 * companions leaves no stale pointer behind, and the dialog stays with its companion when another
 * one comes on show.
 */
#include "UI/Dialog/Partner/PartnerDialog.h"

#include "Model/BuiltInTables.h"
#include "Model/Portraits.h"
#include "Model/User.h"
#include "UI/Common/Widgets.h"
#include "UI/Partner/PartnerUI.h"

namespace game {
namespace {

constexpr FixedTable<std::string_view, 3> kMainAttributes{{{kPropStrength, "Hauptattribute: STR"},
                                                           {kPropAgility, "Hauptattribute: BEW"},
                                                           {kPropIntelligence, "Hauptattribute: INT"}}};

}  // namespace

const PartnerRecord* PartnerDialog::adoptPartner() {
    const PartnerRecord* shown = get<PartnerUI>().curPartner();
    // Overwrites the id even when no companion is on show, so that the dialog doesn't go on with
    // the one from an earlier opening.
    partnerid_ = shown ? shown->partnerid : 0;
    if (!requirePartner()) close();
    return shown;
}

PartnerRecord* PartnerDialog::partner() const {
    return get<PartnerUI>().find(partnerid_);
}

PartnerRecord* PartnerDialog::requirePartner() const {
    return get<PartnerUI>().require(partnerid_);
}

void PartnerDialog::showHeader(const PartnerRecord& partner) const {
    ui.label("lbl_name").setText(fmt::format("Lv.{} {}", user().ulv, partner.name));
    ui.label("main_prop").setText(std::string(kMainAttributes[partner.mainp]));
    ui.label("lbl_job").setText("Klasse: " + getJobName(partner.mainp));
    UICommon::loadExternalTexture(ui.image("header_img"), getPartnerHead(partner.picindex));
}

}  // namespace game
