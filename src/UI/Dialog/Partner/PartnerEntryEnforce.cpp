/*
 * Offers the two kinds of cultivation for the adopted companion and opens the chosen dialog.
 */
#include "UI/Dialog/Partner/PartnerEntryEnforce.h"

#include "Model/PartnerRules.h"
#include "Model/User.h"

namespace game {

void PartnerEntryEnforce::create() {
    load("res/ui/partner_enter_enforce.json");
    closeOnTap({"btn_close"});
    onTap("btn_public", [this] {
        if (requirePartner()) showDialog("PartnerEnforce");
    });
    onTap("btn_Expertise", [this] { openSpecialCultivation(); });
}

void PartnerEntryEnforce::onShow() {
    if (const PartnerRecord* shown = adoptPartner()) showHeader(*shown);
}

void PartnerEntryEnforce::openSpecialCultivation() {
    if (!requirePartner()) return;
    // Tested at each tap, so a player who gains the level while the dialog is open needn't reopen
    // it. The level kPartnerMasteryLevel itself is enough.
    if (user().ulv < kPartnerMasteryLevel) return toast("Freischaltungen ab Lv.25");
    showDialog("PartnerSelectTrain");
}

}  // namespace game
