/*
 * Shows the gain and cost of a piece's next level and buys that level at a tap. `nextStep`
 * supplies the numbers both for the display and for the booking after the reply, so the guild
 * bonus enters both in the same way. At `kMaxUpLv` the redraw and the tap both stop before asking
 * for a step.
 */
#include "UI/Dialog/Forge/EquipQianghua.h"

#include "Model/ClubState.h"
#include "Model/ForgePrices.h"
#include "Model/User.h"
#include "UI/Dialog/Forge/PieceWidgets.h"

namespace game {
namespace {

constexpr const char* kAtTheTop = "Kann nicht mehr erweitern.";

}  // namespace

void EquipQianghua::create() {
    loadFrame("res/ui/equip-qianghua.json", "helpQianghua");
    onTap(
        "btn_enforce", [this] { strengthen(); }, sound::kNone);
}

StrengthenStep EquipQianghua::nextStep(const EquipRecord& piece) const {
    return nextStrengthening(tables(), piece, guildBonus(kClubSkillStrengthen));
}

void EquipQianghua::refreshUI() {
    showWorkpiece(*this, equip_);
    if (equip_.uplv >= kMaxUpLv) {
        for (const char* line : {"lbl_msg", "lbl_coin", "lbl_jinghua"}) ui.label(line).setText("").setVisible(false);
        ui.label("lb_top").setText(kAtTheTop).setColor(UICommon::Green);
        return;
    }
    const StrengthenStep step = nextStep(equip_);
    const Int gold = user().ucoin;
    const Int essence = user().getItemCount(kItemEssence);
    ui.label("lb_top").setText("");
    // Made visible again because an earlier redraw, for a piece at the top level, may have hidden
    // this line.
    ui.label("lbl_msg")
        .setText(fmt::format("Nächste Verbesserung: Haupt Attr + {}%", step.gainPercent))
        .setVisible(true);
    // Owning exactly the price counts as enough, here and for the essence.
    showCost("lbl_coin", fmt::format("Gold Benötigt: {} (Besitz: {})", step.gold, gold), gold >= step.gold);
    showCost("lbl_jinghua", fmt::format("Essenz Benötigt: {} (Besitz: {})", step.essence, essence),
             essence >= step.essence);
}

void EquipQianghua::strengthen() {
    // Only the level is checked before sending. Missing gold or essence does not stop the command;
    // a refusal shows up through the failure text below.
    if (equip_.uplv >= kMaxUpLv) return toast(kAtTheTop);
    // The record is kept from the tap, so the reply can look up this piece even if the dialog
    // shows another by then.
    const auto onStrengthened = [this, piece = equip_](const Payload& reply) {
        // Priced now, not at the tap: of two quick taps, the second pays for the level after.
        const StrengthenStep step = nextStep(latest(piece));
        toast("Abgeschlossen!");
        toast(fmt::format("Gold-{}", step.gold), kPaidColor);
        toast(fmt::format("Essenz-{}", step.essence), kPaidColor);
        payAndTakeOver({{kItemEssence, step.essence}, {kItemGold, step.gold}}, reply.at(2));
        playEffect(sound::kConsolidate);
    };
    sendCommand("upEquip", onDone(onStrengthened, "Gescheitert:  {} "), {equip_.eid});
}

}  // namespace game
