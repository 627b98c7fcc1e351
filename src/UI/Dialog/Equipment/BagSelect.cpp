#include "UI/Dialog/Equipment/BagSelect.h"

#include <algorithm>

#include "Model/BagRules.h"
#include "Model/ConfigData.h"
#include "Model/Quality.h"
#include "Model/User.h"
#include "UI/Common/Resize.h"
#include "UI/Common/Widgets.h"
#include "UI/Dialog/Equipment/PieceRow.h"
#include "UI/Dialog/Forge/EquipChuancheng.h"
#include "UI/Dialog/Forge/EquipRonglian.h"
#include "UI/Dialog/Forge/EquipTunshi.h"
#include "UI/Partner/PartnerUI.h"

namespace game {
namespace {

constexpr Color kWrongClassColor{255, 30, 0};
constexpr Color kPointsColor{30, 255, 0};
constexpr Color kPlayerColor{255, 153, 0};
constexpr Color kPartnerColor{0, 204, 255};

constexpr double kHeaderGap = 10;
/// A higher header shrinks, so that the list keeps its room.
constexpr double kHighestHeader = 340;

std::string titleOf(PickMode mode) {
    switch (mode) {
        case PickMode::Smelt: return "Zum Schmelzen wählen";
        case PickMode::Transfer: return "Ziel der Übertragung";
        case PickMode::Devour: return "Artefakte wählen";
        default: return "Ausrüstung wählen";
    }
}

std::string emptyMessage(const EquipPick& pick) {
    const std::string_view slot = pick.mode == PickMode::Wear ? ConfigData::cfg_equip_etype2[pick.etype] : "";
    return fmt::format("Nicht passend {}, \nantippen zum Schließen.",
                       slot.empty() ? "Ausrüstung" : fmt::format("[{}]", slot));
}

}  // namespace

void BagSelect::create() {
    load("res/ui/bag-select.json");
    closeOnTap({"btn_close", "btn_close_1", "lbl_message"});
    onTap(ui.nativeUI(), [this] { close(); });
    onTap("btn_ok", [this] { handOver(); });
}

void BagSelect::released() {
    refreshSelectedListE();
    rows_ = {};
}

void BagSelect::doOpenSelectEquip(Int eid, Int etype, Int job, OnChosen onChosen) {
    doEquipCallback_ = std::move(onChosen);
    open({PickMode::Wear, eid, etype, job}, nullptr);
}

void BagSelect::doOpenRonglianEquip(const OnPicked& onPicked) {
    const EquipPick pick{PickMode::Smelt};
    if (onPicked) return pickByDefault(pick, onPicked);
    open(pick, nullptr);
}

void BagSelect::doOpenChuanchengEquip(const EquipRecord& source) {
    refreshSelectedListE();
    open({PickMode::Transfer, source.eid, source.etype, user().ujob}, &source);
}

void BagSelect::doOpenTunshi(const EquipRecord& target, const OnPicked& onPicked) {
    refreshSelectedListE();
    const EquipPick pick{PickMode::Devour, target.eid};
    if (onPicked) return pickByDefault(pick, onPicked);
    open(pick, &target);
}

void BagSelect::open(const EquipPick& pick, const EquipRecord* header) {
    pick_ = pick;
    showDialog<BagSelect>();
    setCurEquip(header);
    refreshUI();
}

void BagSelect::pickByDefault(const EquipPick& pick, const OnPicked& onPicked) {
    pick_ = pick;
    const std::vector<EquipRecord> pieces = pick.defaultPick(tables(), user().userEquips);
    refreshSelectedListE();
    for (const EquipRecord& piece : pieces) selectedEquipSet_.insert(piece.eid);
    onPicked(pieces);
}

std::vector<EquipRecord> BagSelect::tickedPieces() const {
    std::vector<EquipRecord> pieces;
    for (const Int eid : selectedEquipSet_) {
        const EquipRecord* piece = user().findEquip(eid);
        if (piece && pick_.accepts(*piece)) pieces.push_back(*piece);
    }
    return pieces;
}

void BagSelect::setCurEquip(const EquipRecord* piece) {
    Node& head = ui["pnl_head"].setVisible(piece != nullptr);
    head.removeChildren();
    double listHeight = head.parent()->size().height;
    if (piece) {
        Node& row = head.addChild(PieceRow::make(director(), tables(), *piece));
        PieceRow(row).showAsHeader();
        const double height = std::min(row.size().height, kHighestHeader);
        row.setScale(height / row.size().height).setAnchor({0.5, 0}).setPosition({head.size().width / 2, 0});
        setSpan(head, listHeight - height, height);
        listHeight -= height + kHeaderGap;
    }
    const double rim = ui["equip_list"].boxInParent().y;
    setSpan(ui["pnl_body"], 0, listHeight);
    for (const char* name : {"equip_list", "lbl_message"}) setSpan(ui[name], rim, listHeight - 2 * rim);
}

void BagSelect::refreshUI() {
    const bool byTicks = pick_.tickLimit() > 0;
    ui.label("lbl_title").setText(titleOf(pick_.mode));
    ui["btn_ok"].setVisible(byTicks);
    ui["lbl_count"].setVisible(byTicks);
    ui["btn_close"].setVisible(!byTicks);

    ListView& list = ui.list("equip_list");
    // Detached rather than removed, so that a kept row's glow goes on.
    while (!list.children().empty()) list.children().back()->detach();
    rows_.keepOnly(user().userEquips);
    equipsList_.clear();
    for (const EquipRecord* piece : pick_.candidates(tables(), user().userEquips)) {
        Node& row = list.addChild(rows_.of(*piece, [&] { return makeRow(*piece); }));
        setItemExtInfo(PieceRow(row.setTouchable(byTicks)), *piece);
        equipsList_.push_back(piece->eid);
    }
    list.scrollToTop();
    list.setTouchable(!equipsList_.empty());
    ui.label("lbl_message").setText(emptyMessage(pick_)).setVisible(equipsList_.empty());
    if (byTicks) showTicks();
}

engine::NodePtr BagSelect::makeRow(const EquipRecord& piece) {
    engine::NodePtr row = PieceRow::make(director(), tables(), piece);
    onTap(
        *row, [this, eid = piece.eid] { toggle(eid); }, sound::kChangeEquip);
    onTap(
        PieceRow(*row).wearButton(), [this, eid = piece.eid] { onSellBtnClick(eid); }, sound::kChangeEquip);
    return row;
}

void BagSelect::setItemExtInfo(const PieceRow& row, const EquipRecord& piece) const {
    row.reset();
    if (pick_.mode == PickMode::Wear) {
        row.wearButton().setVisible(true);
        if (!piece.isJobFit(pick_.job)) row.showNote("Klasse stimmt nicht überein", kWrongClassColor);
    } else if (pick_.mode == PickMode::Smelt) {
        const Int uppoint = getRonglianValue(piece.star);
        if (uppoint > 0) row.showNote(fmt::format("Bietet {} Schmelzpunkte", uppoint), kPointsColor);
    } else if (piece.isEquiped()) {
        showWearer(row, piece);
    }
}

void BagSelect::showWearer(const PieceRow& row, const EquipRecord& piece) const {
    if (!piece.isEquipedByPartner()) return row.showWearer("[Anführen]", kPlayerColor, "res/ui/images/img_351.png");
    if (!get<PartnerUI>().wasRequested()) get<PartnerUI>().getPartnerList();
    const PartnerRecord* wearer = get<PartnerUI>().find(piece.euser);
    row.showWearer(wearer ? "[" + wearer->name + "]" : "[Heldenausrüstung]", kPartnerColor,
                   "res/ui/images/img_352.png");
}

void BagSelect::showTicks() const {
    const Int countEquip = std::ssize(tickedPieces());
    const std::vector<engine::NodePtr>& rows = ui["equip_list"].children();
    for (std::size_t index = 0; index < rows.size(); ++index) {
        PieceRow(*rows[index]).showTick(selectedEquipSet_.contains(equipsList_[index]), countEquip < pick_.tickLimit());
    }
    ui.label("lbl_count").setText(fmt::format("Gewählt: {}/{}", countEquip, pick_.tickLimit()));
}

void BagSelect::toggle(Int eid) {
    const bool wasTicked = selectedEquipSet_.erase(eid) > 0;
    if (!wasTicked && std::ssize(tickedPieces()) < pick_.tickLimit()) selectedEquipSet_.insert(eid);
    showTicks();
}

void BagSelect::onSellBtnClick(Int eid) {
    const EquipRecord* piece = user().findEquip(eid);
    if (!piece) return;
    if (!isWearableAt(*piece, user().ulv)) return toast("Kann keine 10 Level höhere Ausrüstung anlegen");
    close();
    doEquipCallback_(*piece);
}

void BagSelect::handOver() {
    close();
    const std::vector<EquipRecord> pieces = tickedPieces();
    const EquipRecord* subject = user().findEquip(pick_.subject);
    if (pick_.mode == PickMode::Smelt) {
        showDialog<EquipRonglian>(pieces);
    } else if (subject && pick_.mode == PickMode::Devour) {
        showDialog<EquipTunshi>(*subject, pieces);
    } else if (subject && pick_.mode == PickMode::Transfer) {
        showDialog<EquipChuancheng>(*subject, pieces.empty() ? std::nullopt : std::optional(pieces.front()));
    }
}

}  // namespace game
