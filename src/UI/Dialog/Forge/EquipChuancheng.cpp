/*
 * Moves artifact properties from one piece, `equip_`, to a second one, `equip2_`, for gold.
 * `onShow` stores the pair, the redraw shows both with the price, and the button sends both ids.
 * The reply brings two records: one goes straight into the bag, the other through `payAndTakeOver`
 * together with the gold. The target is optional, and without one there is neither a price nor a
 * transfer.
 */
#include "UI/Dialog/Forge/EquipChuancheng.h"

#include "Model/ClubState.h"
#include "Model/ForgePrices.h"
#include "Model/User.h"
#include "UI/Bag/BagUI.h"
#include "UI/Club/ClubFetch.h"
#include "UI/Common/Animations.h"
#include "UI/Dialog/Equipment/BagSelect.h"
#include "UI/Dialog/Forge/PieceWidgets.h"

namespace game {
namespace {

constexpr double kBlinkSeconds = 1;

}  // namespace

void EquipChuancheng::create() {
    loadFrame("res/ui/equip-chuancheng.json", "helpChuancheng");
    onTap(
        "btn_do", [this] { doChuancheng(); }, sound::kNone);
    onTap("item_img_main", [this] {
        close();
        get<BagSelect>().doOpenChuanchengEquip(equip_);
    });
    get<ClubFetch>().hasClub();
}

void EquipChuancheng::leave() {
    close();
    get<BagSelect>().refreshSelectedListE();
}

void EquipChuancheng::onShow(const EquipRecord& source, std::optional<EquipRecord> target) {
    // Stored before the base class takes over, so that a redraw it starts already sees the new
    // pair.
    equip2_ = std::move(target);
    PieceDialog::onShow(source);
}

// Reads `equip2_` unchecked; callers must make sure first that there is a target.
Int EquipChuancheng::coinCost() const {
    return transferGold(tables(), equip_, *equip2_, guildBonus(kClubSkillTransfer));
}

void EquipChuancheng::refreshUI() {
    UICommon::setEquipImg(tables(), ui.image("item_img_0"), &equip_);
    UICommon::setEquipImg(tables(), ui.image("item_img_main"), equip2_ ? &*equip2_ : nullptr);
    ui.label("lbl_adv").setText(fmt::format("Attribute für Transfer: {}{}", artifactText(tables(), equip_, " \n"),
                                            equip_.isAdv2Equip() ? "" : " "));
    ui.label("lbl_coin")
        .setText(equip2_ ? fmt::format("Gold: {} (Besitz: {})", coinCost(), user().ucoin) : "Gilde Benötigt: --");

    Node& light = ui["img_light"].setVisible(equip2_.has_value()).setOpacity(Node::kOpaque);
    // The light may still blink from an earlier redraw. Stopping it first keeps a single blink
    // running, and ends it when the target is gone.
    light.stopActions();
    if (equip2_) light.run(blinking(kBlinkSeconds));
}

void EquipChuancheng::doChuancheng() {
    if (!equip2_) return toast("Bitte wähle die Ausrüstung zum übertragen nach");
    const auto onTransferred = [this, gold = coinCost()](const Payload& reply) {
        toast("Abgeschlossen!");
        get<BagUI>().updateEquip(EquipRecord::from(reply.at(2)));
        payAndTakeOver({{kItemGold, gold}}, reply.at(3));
        playEffect(sound::kConsolidate);
    };
    const auto onReply = [this, eid = equip_.eid,
                          book = onDone(onTransferred, "Fehlgeschlagen: {}")](const Payload& reply) {
        book(reply);
        // The reply may come after the dialog was closed or given another source, and then it must
        // stay as it is. The result is not looked at here, so a refused transfer leaves too.
        if (attached() && equip_.eid == eid) leave();
    };
    sendCommand("transAdvp", onReply, {equip_.eid, equip2_->eid});
}

}  // namespace game
