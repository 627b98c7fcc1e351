/*
 * Rolls a new attribute bonus for a companion and lets the player keep or drop it. A chosen tier
 * goes through upPartner to the server, and onRolled keeps the answer in newProps_ and enters
 * Deciding. Accepting sends a confirmation, which writes the bonus into the record; cancelling
 * returns to Ready and leaves the record alone. The panels follow the phase.
 */
#include "UI/Dialog/Partner/PartnerEnforce.h"

#include "Model/PartnerRules.h"
#include "Model/User.h"
#include "UI/Bag/BagUI.h"
#include "UI/MessageManager.h"

namespace game {
namespace {

constexpr const char* kGemWarning =
    "Fortschrittliche Kultivierung kostet 20 Diamanten, Premium 60 Diamanten, Deluxe 200 Diamanten. Möchtest du "
    "wirklich fortfahren?";

// `bonus` is taken by value, so the derived values go into a copy and the caller's table stays as
// it is.
PropTable withDerivedValues(PropTable bonus, Int mainp, Int level) {
    updateSecondProps(bonus, mainp, level);
    return bonus;
}

// A change from 40 to 45 shows 45 with +5 in green, one from 45 to 40 shows 40 with -5 in red.
// Each branch sets the colour, because the label may still have that of an earlier roll.
void showChange(Label& label, double before, double now) {
    const std::string total = numberText(now);
    if (now > before) {
        label.setText(fmt::format("{}( +{})", total, numberText(now - before))).setColor(UICommon::Green);
    } else if (now < before) {
        label.setText(fmt::format("{}( -{})", total, numberText(before - now))).setColor(UICommon::Red);
    } else {
        label.setText(total).setColor(UICommon::White);
    }
}

}  // namespace

void PartnerEnforce::create() {
    load("res/ui/partner_enforce.json");
    closeOnTap({"btn_close"});
    for (const CultivationTier& tier : kCultivationTiers) {
        // Capturing the reference is sound because it refers to the element of kCultivationTiers
        // itself and not to a loop copy.
        onTap(numbered("btn_enforce_", tier.tier), [this, &tier] { choose(tier); });
    }
    onTap("btn_accept", [this] { accept(); });
    onTap("btn_cancel", [this] { enter(Phase::Ready); });
}

void PartnerEnforce::onShow() {
    const PartnerRecord* shown = adoptPartner();
    if (!shown) return;
    showHeader(*shown);
    ui.label("lbl_coin_cost").setText(numbered("Gold*", kCultivationTiers.front().price(user().ulv).count));
    refreshView();
    enter(Phase::Ready);
}

void PartnerEnforce::showPhase() {
    // Settling counts too, so the candidate stays in view while its confirmation is under way.
    const bool hasCandidate = phase() == Phase::Deciding || phase() == Phase::Settling;
    ui["panel_before"].setVisible(!hasCandidate);
    ui["panel_after"].setVisible(hasCandidate);
}

void PartnerEnforce::choose(const CultivationTier& tier) {
    // Tiers that cost no gems roll straight away, without the warning.
    if (tier.gems == 0) return upPartner(tier);
    warnOnce("Heldenpflege", kGemWarning, [this, &tier] { upPartner(tier); });
}

void PartnerEnforce::upPartner(const CultivationTier& tier) {
    if (user().vip < tier.vip) return toast(fmt::format("VIP {} benötigt", tier.vip));
    // The price is fixed when the roll is sent, so a level gained before the callback runs doesn't
    // change what is announced and taken from the bag.
    roll("upPartner", {tier.tier}, [this, price = tier.price(user().ulv)] {
        toast(numbered(price.itemid == kItemGold ? "Gold -" : "Edelstein - ", price.count), kPriceColor);
        get<BagUI>().reduceItem(price);
    });
}

void PartnerEnforce::onRolled(const Value& candidate) {
    newProps_ = PropTable::parse(candidate.text());
    const PartnerRecord* record = partner();
    if (record) showEnforceResult(*record);
    // The record can be missing during a reload. There is then nothing to compare the candidate
    // with, and the dialog goes back to Ready.
    enter(record ? Phase::Deciding : Phase::Ready);
}

void PartnerEnforce::accept() {
    if (phase() != Phase::Deciding) return;
    // Copies newProps_, so that a later roll can't change what this confirmation writes.
    const auto keep = [this, bonus = newProps_](PartnerRecord& record) {
        // The message needs the old bonus, so it comes before the assignment that overwrites it.
        get<MessageManager>().showEquipChange(withDerivedValues(record.oldProps, record.mainp, user().ulv),
                                              withDerivedValues(bonus, record.mainp, user().ulv));
        record.oldProps = bonus;
    };
    confirmRoll("comfirmPartner", keep, [this] {
        // Offers the same candidate again, but only if the dialog is still Settling; a late call
        // leaves any other phase alone.
        if (phase() == Phase::Settling) enter(Phase::Deciding);
    });
}

void PartnerEnforce::onConfirmed() {
    refreshView();
    if (phase() == Phase::Settling) enter(Phase::Ready);
}

void PartnerEnforce::refreshView() {
    const PartnerRecord* record = partner();
    if (!record) return;
    for (const Int attribute : kAttributes) {
        ui.label(numbered("lbl_", attribute))
            .setText(numberText(record->total(attribute, user().ulv, record->oldProps)));
    }
}

void PartnerEnforce::showEnforceResult(const PartnerRecord& partner) {
    refreshView();
    for (const Int attribute : kAttributes) {
        // Both totals use the same companion and level and differ only in the bonus table, so the
        // difference is the effect of the roll alone.
        showChange(ui.label(fmt::format("lbl_{}_new", attribute)),
                   partner.total(attribute, user().ulv, partner.oldProps),
                   partner.total(attribute, user().ulv, newProps_));
    }
}

}  // namespace game
