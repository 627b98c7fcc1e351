/*
 * Melts picked pieces into smelting points and keeps the forge state that both forges build on.
 * Picks come from the picker through `onShow` into `equips_`; `doRonglian` sends a copy of them,
 * and `onSmelted` books the points and rewards, removes the pieces and asks for the next pick.
 * `forgeInfo_` stays empty until the server's first answer, so whatever needs it has to wait or
 * ask. The forges report back through `setForgeInfo` and `addPoints`.
 */
#include "UI/Dialog/Forge/EquipRonglian.h"

#include <algorithm>

#include "Model/Quality.h"
#include "Model/ServerClock.h"
#include "Model/SmelterState.h"
#include "UI/Bag/BagUI.h"
#include "UI/Dialog/Equipment/BagSelect.h"
#include "UI/Dialog/Forge/EquipRonglianDazao.h"
#include "UI/Dialog/Forge/EquipTeshuDazao.h"
#include "UI/Dialog/Forge/PieceWidgets.h"

namespace game {
namespace {

constexpr Int kFreshSeconds = 60;

}  // namespace

void EquipRonglian::create() {
    loadFrame("res/ui/equip-ronglian.json", "helpRonglian");
    // An empty state counts as stale, so the first showing asks the server.
    forgeInfo_.reset();
    equips_.clear();
    onTapOnceLoaded("btn_ronglian", [this] { doRonglian(); });
    onTapOnceLoaded("btn_newequip", [this] { openDazao(); });
    onTapOnceLoaded("btn_teshu", [this] { showSubDialog<EquipTeshuDazao>(this); });
    onTap("btn_auto_select", [this] { onShow(); });
    onTrayTap(*this, [this] {
        close();
        get<BagSelect>().doOpenRonglianEquip();
    });
}

void EquipRonglian::onTapOnceLoaded(std::string_view button, Callback handler) {
    // The state is tested at each tap, not at registration, since it arrives later. An early tap
    // is dropped with a message, not kept for later.
    onTap(button, [this, handler = std::move(handler)] {
        if (!forgeInfo_) return toast("Wird geladen, bitte warten...");
        handler();
    });
}

void EquipRonglian::leave() {
    get<BagUI>().setNeedRefresh();
    WorkshopDialog::leave();
    get<BagSelect>().refreshSelectedListE();
}

void EquipRonglian::onShow() {
    // Nothing is drawn here: the picker hands its picks to the overload below, which does the
    // showing.
    get<BagSelect>().doOpenRonglianEquip([this](const std::vector<EquipRecord>& picks) { onShow(picks); });
}

void EquipRonglian::onShow(const std::vector<EquipRecord>& picks) {
    equips_ = picks;
    showTray(*this, equips_);
    if (isStale()) getForgeInfo();
}

bool EquipRonglian::isStale() const {
    // The empty check must come first, as the next operand reads the state. With `forgets` at
    // 1000, the state is used up to 1060 and fetched again after that.
    return !forgeInfo_ || get<ServerClock>().deviceTime() > forgeInfo_->forgets + kFreshSeconds ||
           get<SmelterState>().needRefresh;
}

void EquipRonglian::getForgeInfo(Callback then) {
    sendCommand("getForgeInfonew", onSuccess([this, then = std::move(then)](const Payload& reply) {
                    // The state is set before `then` runs, because `openDazao` relies on finding
                    // it there.
                    setForgeInfo(ForgeInfo::from(reply.at(2)));
                    if (then) then();
                }));
}

void EquipRonglian::openDazao() {
    // Without a state, this fetches one and comes back here through the callback. The smelter may
    // have been closed during the wait, hence the check below.
    if (!forgeInfo_) return getForgeInfo([this] { openDazao(); });
    if (attached()) showSubDialog<EquipRonglianDazao>(this, *forgeInfo_);
}

void EquipRonglian::setForgeInfo(const ForgeInfo& info) {
    forgeInfo_ = info;
    refreshFrogePoint();
}

void EquipRonglian::addPoints(Int points) {
    if (!forgeInfo_) return;
    // `points` may be negative, as the special forge passes its cost that way. A balance of 100
    // with -150 ends at 0, not below.
    forgeInfo_->forgepoint = std::clamp(forgeInfo_->forgepoint + points, Int{0}, kLargestWhole);
    refreshFrogePoint();
}

void EquipRonglian::refreshFrogePoint() const {
    ui.label("lbl_ronglian").setText(fmt::format("Schmelzpunkte: {}", forgeInfo_->forgepoint));
}

void EquipRonglian::doRonglian() {
    if (equips_.empty()) return toast("Wähle Ausrüstung zum Verschmelzen!");
    // Works on a copy, so the pieces removed after the reply are the ones that were sent, even if
    // the tray has changed meanwhile.
    const auto smelt = [this, pieces = equips_] {
        const auto book = [this, pieces](const Payload& reply) { onSmelted(pieces, reply); };
        sendCommand("delEquipnew", book, {equipToString(pieces)});
    };
    if (std::ranges::count(equips_, kQualityOrange, &EquipRecord::star) == 0) return smelt();
    confirm("Bestätigen",
            "Die einzuschmelende Ausrüstung beinhaltet orangene Ausrüstung. Bist du sich du möchtest fortfahren?",
            smelt);
}

void EquipRonglian::onSmelted(const std::vector<EquipRecord>& pieces, const Payload& reply) {
    // Position 2 holds the error text after a failure but the points gained after a success, so
    // the result must be checked before reading it. A failure leaves bag and picks untouched.
    if (!succeeded(reply)) return toast("Erfolglos: " + reply.at(2).text());
    toast(fmt::format("Beendet! Du hast: Schmelz Pkte*{}", reply.at(2).whole()));
    addPoints(reply.at(2).whole());
    grantBonusPieces(reply.at(3));
    get<BagUI>().grantRewards(reply.at(5).records<ItemStack>());
    for (const EquipRecord& piece : pieces) get<BagUI>().removeEquipFromBag(piece.eid);
    redrawBag();
    playEffect(sound::kConsolidate);
    // Once the smelter is closed, the picker may be in use for something else.
    if (attached()) onShow();
}

void EquipRonglian::grantBonusPieces(const Value& entries) const {
    for (const Value& entry : entries.elements()) {
        const EquipRecord piece = EquipRecord::from(entry.at(2));
        toast("Bonus: " + getEquipName(tables(), piece), piece.isAdvEquip() ? UICommon::Red : starToColor(piece.star));
        get<BagUI>().addEquipToBag(piece, true);
    }
    // One sound for the whole batch, and none when there was no bonus.
    if (!entries.empty()) playEffect(sound::kNewEquip);
}

}  // namespace game
