/*
 * Shows one piece with its description and sends each tap on to another dialog, another screen or
 * the server. Both onShow overloads store a copy of the piece and set isOwn_, which decides
 * whether buttons appear and callbacks run. Taps fetch the record again through equip(), so they
 * act on its current state and not on the stored copy. Operations leave through startOperation and
 * closeAndRun, which close this dialog before the next one opens.
 */
#include "UI/Dialog/Equipment/EquipDetail.h"

#include <algorithm>

#include "Model/Formulas.h"
#include "Model/Unlocks.h"
#include "Model/User.h"
#include "UI/Bag/BagUI.h"
#include "UI/Common/EquipDetails.h"
#include "UI/Common/Resize.h"
#include "UI/Dialog/Equipment/PieceRow.h"
#include "UI/Dialog/Forge/EquipChuancheng.h"
#include "UI/Dialog/Forge/EquipEnchant.h"
#include "UI/Dialog/Forge/EquipQianghua.h"
#include "UI/Dialog/Forge/EquipTunshi.h"
#include "UI/Dialog/Forge/EquipXilian.h"
#include "UI/Dialog/Forge/GemEmbed.h"
#include "UI/Equip/EquipUI.h"
#include "UI/Partner/PartnerUI.h"
#include "UI/Tutorial.h"

namespace game {
namespace {

/// The piece level from which it can be rerolled and given sockets.
constexpr Int kWorkableLevel = 10;
constexpr const char* kLockedText = "Ausrüstung gesperrt.";

constexpr double kLowestText = 220;
/// A longer description scrolls.
constexpr double kHighestText = 580;
constexpr double kControlsGap = 14;

}  // namespace

void EquipDetail::create() {
    load("res/ui/equip_detail.json");
    // The close button and a tap on the dialog's root node share this path, so both report to
    // doSetEquipLock.
    const auto leave = [this] { closeAndRun(doSetEquipLock); };
    onTap("btn_close", leave);
    onTap(ui.nativeUI(), leave);
    onTap("btn_change", [this] { closeAndRun(doSetEquipCallback); });
    // One button serves two actions, chosen at the tap by whether the piece is worn. It has no tap
    // sound because takeOff and sell play their own.
    onTap(
        "btn_sell", [this] { equip().isEquiped() ? takeOff(equip()) : sell(equip()); }, sound::kNone);
    onTap("btn_lock", [this] { lock(equip()); });
    onTap("btn_enchant", [this] { enchant(); });

    // The opener is moved into the handler, which has to keep it after create() has returned.
    const auto offer = [this](std::string_view button, PieceCallback open) {
        onTap(button, [this, open = std::move(open)] { startOperation(open); });
    };
    offer("btn_up", [this](const EquipRecord& piece) { showDialog<EquipQianghua>(piece); });
    offer("btn_xilian", [this](const EquipRecord& piece) { showDialog<EquipXilian>(piece); });
    offer("btn_gem", [this](const EquipRecord& piece) { showDialog<GemEmbed>(piece); });
    offer("btn_sq_up", [this](const EquipRecord& piece) { showDialog<EquipTunshi>(piece); });
    offer("btn_sq_pass", [this](const EquipRecord& piece) { showDialog<EquipChuancheng>(piece); });
}

void EquipDetail::released() {
    doSetEquipCallback = {};
    doSetEquipLock = {};
}

void EquipDetail::onShow(const EquipRecord& piece) {
    shown_ = piece;
    isOwn_ = true;
    updateEquipInfo(tables(), shown_);
    showButtons(shown_);
    // Only a piece worn by the player passes a set level from the player's equipment; otherwise
    // nullopt goes to the description.
    showPiece(shown_, shown_.euser == kWornByPlayer ? std::optional(user().getEquipMinUpLv()) : std::nullopt);
}

void EquipDetail::onShow(const EquipRecord& piece, const std::map<Int, EquipRecord>& otherSet) {
    shown_ = piece;
    isOwn_ = false;
    updateEquipInfo(tables(), shown_);
    showButtons(shown_);
    // The set level comes from the other player's pieces here, not from the user's own.
    showPiece(shown_, getEquipMinUpLvPvp(otherSet));
}

EquipRecord EquipDetail::equip() const {
    // The lookup by eid picks up changes made while the dialog is open, such as a new lock.
    // Another player's piece, or one no longer owned, falls back to the stored copy.
    const EquipRecord* owned = isOwn_ ? user().findEquip(shown_.eid) : nullptr;
    return owned ? *owned : shown_;
}

void EquipDetail::showButtons(const EquipRecord& piece) {
    const std::pair<const char*, bool> buttons[]{
        {"btn_change", piece.isEquiped()},
        {"btn_sell", true},
        {"btn_up", true},
        {"btn_enchant", user().ulv >= unlock::kEnchanting},
        {"btn_xilian", piece.star >= kQualityBlue && piece.lv >= kWorkableLevel},
        {"btn_gem", piece.lv >= kWorkableLevel},
        {"btn_sq_up", piece.isAdvEquip()},
        {"btn_sq_pass", piece.isAdvEquip()},
        {"btn_lock", true},
    };
    // isOwn_ overrides every entry, so another player's piece shows no button at all.
    for (const auto& [name, offered] : buttons) ui[name].setVisible(isOwn_ && offered);
    // The hint depends on the button's visibility, so it has to follow the loop that sets it.
    get<Tutorial>().hintOn(ui["btn_enchant"], "enchant", ui["btn_enchant"].visible());
    ui.button("btn_sell").setTitle(piece.isEquiped() ? "Ablegen" : "Verkaufen ");
}

void EquipDetail::showPiece(const EquipRecord& piece, std::optional<Int> setLevel) {
    Node& text = ui["pnl_equip_props"];
    // Undoes the height that an earlier, longer description left on this node before the new text
    // is laid out.
    text.setSize({text.size().width, kLowestText});
    const double height = UICommon::showEquipDetails(tables(), text, piece, {setLevel, /*showGems=*/true}).height;
    // A text 150 high gets 220, one of 400 keeps its height and one of 700 is held at 580.
    fitFrame(std::clamp(height, kLowestText, kHighestText));
    showLock(piece);
}

void EquipDetail::showLock(const EquipRecord& piece) {
    showPieceAndSlot(tables(), ui, piece);
    Button& button = ui.button("btn_lock").setTitle(piece.lock == 1 ? "Freischalten" : "Gesperrt");
    button.setImage(piece.lock == 1 ? "res/ui/button/btn_102.png" : "res/ui/button/btn_104.png");
}

/// Stacks the buttons that are shown and the description, and centres the frame around them.
void EquipDetail::fitFrame(double textHeight) {
    ListView& controls = ui.list("pnl_controls");
    Node& text = ui["pnl_equip_props"];
    Node& back = ui["pnl_back"];
    Node& frame = *back.parent();
    // The three margins foot, head and rim are read before anything is resized. The spans set
    // below keep them, so fitting the same frame again for another piece starts from the same
    // values.
    const double foot = controls.boxInParent().y;
    const double head = frame.size().height - back.boxInParent().y - back.size().height;
    const double rim = text.boxInParent().y;

    // The list is collapsed while its content is measured; its real height is set at the end.
    setSpan(controls, foot, 0);
    const double controlsHeight = controls.contentLength();
    // With a foot of 20 and controls 100 high, the description's panel starts at 20 + 100 + 14 =
    // 134. Without buttons it starts at 20, and the frame shrinks accordingly.
    const double backBottom = foot + (isOwn_ ? controlsHeight + kControlsGap : 0);
    const double backHeight = textHeight + 2 * rim;
    const double height = backBottom + backHeight + head;

    setHeightFromTop(frame, height);
    // Half of the remaining space goes below the frame: in a dialog 960 high, a frame of 700
    // starts at 130.
    setSpan(frame, (ui["pnl_dialog"].size().height - height) / 2, height);
    setHeightFromTop(back, backHeight);
    setSpan(back, backBottom, backHeight);
    setSpan(text, rim, textHeight);
    setSpan(controls, foot, controlsHeight);
}

void EquipDetail::closeAndRun(const PieceCallback& callback) {
    close();
    // Runs only for the player's own piece, and only if a callback is set. The record is read
    // here, after closing, so the callback gets its latest state.
    if (isOwn_ && callback) callback(equip());
}

void EquipDetail::startOperation(const PieceCallback& open) {
    // A locked piece leaves the dialog open and only shows the message.
    if (equip().isLocked()) return toast(kLockedText);
    closeAndRun(open);
}

void EquipDetail::enchant() {
    // If the tutorial takes the tap, nothing further happens here, not even the lock check.
    if (get<Tutorial>().followOn(ui["btn_enchant"], "enchant")) return;
    startOperation([this](const EquipRecord& piece) { showDialog<EquipEnchant>(piece); });
}

void EquipDetail::takeOff(const EquipRecord& piece) {
    // For a partner, the request names the slot and the wearer but no piece. A piece worn by the
    // player is taken off through the equipment screen and then offered to a partner.
    if (piece.isEquipedByPartner()) {
        get<PartnerUI>().doEquip({.etype = piece.etype, .euser = piece.euser});
    } else {
        get<EquipUI>().takeOff(piece.etype);
        get<BagUI>().offerToPartner(piece);
    }
    playEffect(sound::kChangeEquip);
    close();
}

void EquipDetail::sell(const EquipRecord& piece) {
    if (piece.isLocked()) return toast(kLockedText);
    close();
    playEffect(sound::kCoin);
    // Other qualities are sold at once; orange asks first. The question outlives this call, so its
    // handler keeps its own copy of the piece.
    if (piece.star != kQualityOrange) return get<BagUI>().doSellEquip(piece);
    confirm("Verkaufen ", "Bist Du sicher, dass Du das orangene Ausrüstungsstück verkaufen willst?",
            [this, piece] { get<BagUI>().doSellEquip(piece); });
}

void EquipDetail::lock(const EquipRecord& piece) {
    // The reply may come after the piece has gone or the dialog has moved on to another one. So
    // only the eid is kept, the piece is looked up again, and the lock is redrawn only if that
    // piece is still shown.
    const auto onLocked = [this, eid = piece.eid](const Payload& reply) {
        toast(reply.at(2).text());
        EquipRecord* owned = user().findEquip(eid);
        if (!owned) return;
        owned->lock = reply.at(3).whole();
        get<BagUI>().setNeedRefresh();
        if (isOwn_ && shown_.eid == eid) showLock(*owned);
    };
    sendCommand("lockEquip", onSuccess(onLocked), {piece.eid});
}

}  // namespace game
