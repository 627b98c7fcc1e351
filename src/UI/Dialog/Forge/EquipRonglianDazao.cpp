/*
 * Shows one offer for each forge kind and makes the selected one for smelting points and, where
 * the state asks for them, gems. Selecting a kind only sets `btnType_` and redraws from
 * `forgeInfo_`, this dialog's own copy of the state. A successful refresh or forging brings a
 * whole new state; `takeOver` puts it in place of the copy, passes it to the smelter and books the
 * gems. Forged goods then go to the bag through `grant`.
 */
#include "UI/Dialog/Forge/EquipRonglianDazao.h"

#include "Model/BagRules.h"
#include "Model/ConfigData.h"
#include "Model/Formulas.h"
#include "Model/Quality.h"
#include "Model/User.h"
#include "UI/Bag/BagUI.h"
#include "UI/Common/Animations.h"
#include "UI/Common/EquipDetails.h"
#include "UI/Common/Widgets.h"
#include "UI/Dialog/Forge/EquipRonglian.h"
#include "UI/Dialog/Forge/PieceWidgets.h"

namespace game {
namespace {

constexpr double kDescriptionSize = 25;

// This number names the kind's button, marks it as selected and goes out with the command, so
// renumbering the kinds affects all three.
Int numberOf(ForgeKind kind) {
    return static_cast<Int>(kind);
}

}  // namespace

void EquipRonglianDazao::create() {
    loadFrame("res/ui/equip-ronglian-dazao.json", "helpDaZao");
    addNewSparkle(ui["icon_new"]);
    for (const ForgeKind kind : kForgeKinds) onTap(numbered("btn_", numberOf(kind)), [this, kind] { select(kind); });
    onTap("btn_refresh", [this] { resetForge(); });
    onTap(
        "btn_dazao", [this] { doGetNewEquip(); }, sound::kNone);
}

void EquipRonglianDazao::onShow(const ForgeInfo& info) {
    // Must be set before `select`, which redraws from it.
    forgeInfo_ = info;
    select(ForgeKind::Plain);
}

void EquipRonglianDazao::select(ForgeKind kind) {
    btnType_ = kind;
    bigBtnShow(*this, std::ssize(kForgeKinds), numberOf(kind));
    onForgetInfo();
}

void EquipRonglianDazao::onForgetInfo() const {
    showPrice();
    const ItemStack offer = forgeInfo_.offer(btnType_);
    const bool isPiece = offer.equip.has_value();
    // `Image_new` is turned on for any piece here. `showPieceOffer` then decides by the gear worn,
    // so it has to run after this loop.
    for (const char* name : {"equip_img", "lbl_type", "Image_new"}) ui[name].setVisible(isPiece);
    ui["item_img"].setVisible(!isPiece);
    // Both kinds of offer write into this panel, so the details of the previous one have to go
    // first.
    ui["pnl_equip_props"].removeChildren();
    isPiece ? showPieceOffer(*offer.equip) : showItemOffer(offer.itemid);
}

void EquipRonglianDazao::showPrice() const {
    const Int points = forgeInfo_.pointsFor(btnType_);
    showCost("lbl_ronglian", fmt::format("Benötigte Schmelzpkte.: {} (Besitz: {})", points, forgeInfo_.forgepoint),
             points <= forgeInfo_.forgepoint, UICommon::Green);
    const Int gems = forgeInfo_.gemsFor(btnType_);
    // The text is worked out for each kind but seen only for `Master`: the gem price if there is
    // one, otherwise the number of free chances.
    ui.label("lbl_sprite")
        .setText(gems > 0 ? fmt::format("Kosten: {} Edelsteine", gems)
                          : fmt::format("Free Chancen: {}", forgeInfo_.freeMasterPieces()))
        .setVisible(btnType_ == ForgeKind::Master);
    ui.label("lbl_times").setText(fmt::format("Freie Auffrischung: {}", forgeInfo_.resettime));
}

void EquipRonglianDazao::showItemOffer(Int itemid) const {
    UICommon::setItemImg(tables(), ui.image("item_img"), itemid, 0);
    showText(ui["pnl_equip_props"], {RTE(tables().cfg_item.orBlank(itemid).desc, kDescriptionSize, UICommon::White)});
}

// Takes the piece by value, so whatever `updateEquipInfo` changes stays out of the offer kept in
// `forgeInfo_`.
void EquipRonglianDazao::showPieceOffer(EquipRecord piece) const {
    updateEquipInfo(tables(), piece);
    UICommon::setEquipImg(tables(), ui.image("equip_img"), &piece);
    ui.label("lbl_type").setText(std::string(ConfigData::cfg_equip_etype[piece.etype]));
    ui["Image_new"].setVisible(isBetterGear(tables(), piece, user().ujob, user().wornPiece(piece.etype)));
    UICommon::showEquipDetails(tables(), ui["pnl_equip_props"], piece, {.showGems = true});
}

void EquipRonglianDazao::resetForge() {
    // Read before sending, because the reply replaces the state this price comes from. Asked
    // afterwards, it would be the price of the following refresh, and the last free one could be
    // booked as paid.
    const Int gems = forgeInfo_.gemsForRefresh();
    const auto refresh = [this, gems] {
        sendForKind("resetForgenew", "resetForgenew2",
                    onSuccess([this, gems](const Payload& reply) { takeOver(reply.at(2), gems); }));
    };
    if (gems == 0) return refresh();
    confirm("Refresh",
            fmt::format("Keine weiteren freien Chancen. Jede folgende Aktualisierung kostet {} Edelsteine, fortfahren?",
                        gems),
            refresh);
}

void EquipRonglianDazao::doGetNewEquip() {
    const Int gems = forgeInfo_.gemsFor(btnType_);
    const auto onForged = [this, gems](const Payload& reply) {
        takeOver(reply.at(2), gems);
        grant(forgedGoods(reply.at(3)));
    };
    const auto forge = [this, onForged] {
        sendForKind("dazaoForgeEquip", "dazaoForgeEquip2", onDone(onForged, "Versagt: {}"));
    };
    // Only gems call for a question; an offer that costs smelting points alone is forged at once.
    if (gems == 0) return forge();
    confirm(
        "Bestätigen",
        fmt::format("Keine weiteren freien Chancen. Jedes weitere Schmieden kostet {} Edelsteine, fortfahren?", gems),
        forge);
}

void EquipRonglianDazao::sendForKind(const char* plainCommand, const char* otherCommand,
                                     const ReplyHandler& onReply) const {
    if (btnType_ == ForgeKind::Plain) return sendCommand(plainCommand, onReply);
    sendCommand(otherCommand, onReply, {numberOf(btnType_)});
}

void EquipRonglianDazao::takeOver(const Value& state, Int gemsPaid) {
    forgeInfo_ = ForgeInfo::from(state);
    // The smelter keeps its own copy and passes it in whenever it opens this forge. Without this
    // line it would show old points and reopen the forge with old offers.
    get<EquipRonglian>().setForgeInfo(forgeInfo_);
    onForgetInfo();
    // A free turn ends here, with no gems to take and no message about them.
    if (gemsPaid == 0) return;
    get<BagUI>().reduceItem(kItemGems, gemsPaid);
    toast(fmt::format("Edelsteine - {}", gemsPaid));
}

// Goods that are no piece and have an id missing from the item table get no message, but they
// still go into the bag, since adding does not depend on either branch.
void EquipRonglianDazao::grant(const ItemStack& goods) const {
    if (goods.equip) {
        toast("Du erhälst: " + getEquipName(tables(), *goods.equip), starToColor(goods.equip->star));
    } else if (tables().cfg_item.contains(goods.itemid)) {
        toast("Du erhälst: " + tables().itemName(goods.itemid));
    }
    get<BagUI>().addItemArr({goods}, false);
    redrawBag();
    playEffect(sound::kNewEquip);
}

}  // namespace game
