/*
 * Offers two ways to reroll the piece in equip_, one paid in gold and one in gems, which differ
 * only in the Reroll that each hands to send. The gems way asks first, until tishi_ says that the
 * player has agreed. On success, send announces the payment and passes the cost and the returned
 * record to payAndTakeOver, whose redraw comes back to refreshUI.
 */
#include "UI/Dialog/Forge/EquipXilian.h"

#include "Model/ForgePrices.h"
#include "Model/User.h"
#include "UI/Dialog/Forge/PieceWidgets.h"
#include "UI/MessageManager.h"

namespace game {

void EquipXilian::create() {
    loadFrame("res/ui/equip-xilian.json", "helpXilian");
    tishi_ = false;
    onTap(
        "btn_enforce", [this] { Xilian(); }, sound::kNone);
    onTap(
        "btn_enforce2", [this] { askForXilian2(); }, sound::kNone);
}

void EquipXilian::refreshUI() {
    showWorkpiece(*this, equip_, {.splitGems = true});
    ui.label("lbl_xilian")
        .setText(
            fmt::format("Normale Zurücksetzung: Gold {} (Besessen: {})", rerollGold(tables(), equip_), user().ucoin));
    ui.label("lbl_xilian2")
        .setText(
            fmt::format("Fortgeschrittene Rücksetzung: Edelsteine*{} (aktuell: {})", kAdvancedRerollGems, user().ug));
}

void EquipXilian::Xilian() {
    // Worked out once per tap and carried in the Reroll, so the gold booked is the amount that
    // held when the request went out.
    const Int gold = rerollGold(tables(), equip_);
    send({"resetEquip", "btn_enforce", kItemGold, gold, fmt::format("Gold-{}", gold)});
}

void EquipXilian::askForXilian2() {
    if (tishi_) return Xilian2();
    confirm("Fortgeschrittene Rücksetzung", "Fortgeschrittene Rücksetzung kostet 50 Edelsteine, wirklich fortfahren?",
            [this] {
                // Set before sending, so a refused reroll does not bring the question back.
                tishi_ = true;
                Xilian2();
            });
}

void EquipXilian::Xilian2() {
    send({"resetEquip2", "btn_enforce2", kItemGems, kAdvancedRerollGems,
          fmt::format("Edelsteine - {}", kAdvancedRerollGems)});
}

void EquipXilian::send(const Reroll& reroll) {
    // Copies the Reroll: the callers pass a temporary, which is gone when the reply comes.
    const auto onRerolled = [this, reroll](const Payload& reply) {
        get<MessageManager>().showMessageNode(ui[reroll.button], reroll.receipt, kPaidColor);
        playEffect(sound::kConsolidate);
        const Int extraPoints = reply.at(3).whole();
        if (extraPoints > 0) toast(fmt::format("Zusätzlich {} Attributpunkte erhalten!", extraPoints));
        payAndTakeOver({{reroll.currency, reroll.price}}, reply.at(2));
    };
    sendCommand(reroll.command, onDone(onRerolled, "Gescheitert: {}"), {equip_.eid});
}

}  // namespace game
