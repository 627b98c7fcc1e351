/*
 * Lets the player choose equipment to wear, smelt, devour or receive a transfer. The doOpen
 * methods describe the task as an EquipPick, which decides what is listed and how many pieces may
 * be ticked. Wearing ends in onSellBtnClick, which calls the stored callback; ticks are kept as
 * eids in selectedEquipSet_ and end in handOver. Rows are supplied on demand by listRow and
 * remembered in listedRows_, so that showTicks can redraw them.
 */
#include "UI/Dialog/Equipment/BagSelect.h"

#include <algorithm>

#include "Model/BagRules.h"
#include "Model/ConfigData.h"
#include "Model/Quality.h"
#include "Model/User.h"
#include "UI/Common/Resize.h"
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
    // Only the wear mode names the slot. The other modes, and a slot without a name, fall back to
    // the general word.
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

// The handles in listedRows_ were made from rows that rows_ supplied, so both are dropped
// together.
void BagSelect::released() {
    refreshSelectedListE();
    listedRows_.clear();
    rows_ = {};
}

void BagSelect::doOpenSelectEquip(Int eid, Int etype, Int job, OnChosen onChosen) {
    // Kept for later, since the choice is made only when a row's button is tapped.
    doEquipCallback_ = std::move(onChosen);
    open({PickMode::Wear, eid, etype, job}, nullptr);
}

// With a callback the default pick is returned at once and no dialog opens. Unlike the transfer
// and devour variants, this one does not itself touch the ticks before opening.
void BagSelect::doOpenRonglianEquip(const OnPicked& onPicked) {
    const EquipPick pick{PickMode::Smelt};
    if (onPicked) return pickByDefault(pick, onPicked);
    open(pick, nullptr);
}

void BagSelect::doOpenChuanchengEquip(const EquipRecord& source) {
    refreshSelectedListE();
    // The source's slot and the player's class go into the pick; the source itself is shown as the
    // header above the list.
    open({PickMode::Transfer, source.eid, source.etype, user().ujob}, &source);
}

void BagSelect::doOpenTunshi(const EquipRecord& target, const OnPicked& onPicked) {
    refreshSelectedListE();
    const EquipPick pick{PickMode::Devour, target.eid};
    if (onPicked) return pickByDefault(pick, onPicked);
    open(pick, &target);
}

// The order matters: the list and the header read pick_ or need the page's widgets, and
// setCurEquip settles the height of the list before refreshUI fills it.
void BagSelect::open(const EquipPick& pick, const EquipRecord* header) {
    pick_ = pick;
    showDialog<BagSelect>();
    setCurEquip(header);
    refreshUI();
}

// Leaves the same state as ticking by hand would: pick_ and the ticked eids match the pieces
// handed to the callback.
void BagSelect::pickByDefault(const EquipPick& pick, const OnPicked& onPicked) {
    pick_ = pick;
    const std::vector<EquipRecord> pieces = pick.defaultPick(tables(), user().userEquips);
    refreshSelectedListE();
    for (const EquipRecord& piece : pieces) selectedEquipSet_.insert(piece.eid);
    onPicked(pieces);
}

// Looks the ticked eids up afresh each time. A piece that has left the bag or no longer suits the
// pick drops out, so of three ticks with one piece gone two are returned, and the place is free
// again.
std::vector<EquipRecord> BagSelect::tickedPieces() const {
    std::vector<EquipRecord> pieces;
    for (const Int eid : selectedEquipSet_) {
        const EquipRecord* piece = user().findEquip(eid);
        if (piece && pick_.accepts(*piece)) pieces.push_back(*piece);
    }
    return pieces;
}

// Divides the height between header and list. With 600 available and a row 400 high, the row is
// scaled by 0.85 to 340, the header starts at 260, and the list keeps 600 - 340 - 10 = 250.
// Without a piece the header is hidden and the list gets the full 600.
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
    // The list's own offset serves as the margin at both ends: 8 in a body of 250 leaves 234.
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

    // Eids are kept instead of pointers, because rows are requested while scrolling, when a record
    // may already be gone.
    std::vector<Int> equipsList;
    for (const EquipRecord* piece : pick_.candidates(tables(), user().userEquips)) equipsList.push_back(piece->eid);
    rows_.keepOnly(user().userEquips);
    listedRows_.clear();
    ListView& list = ui.list("equip_list");
    list_.fill(list, std::ssize(equipsList), [this, equipsList](Int index) { return listRow(equipsList[index]); });
    // An empty list must not catch the tap meant for the message, which closes the dialog.
    list.setTouchable(!equipsList.empty());
    ui.label("lbl_message").setText(emptyMessage(pick_)).setVisible(equipsList.empty());
    showTicks();
}

engine::NodePtr BagSelect::listRow(Int eid) {
    const EquipRecord* piece = user().findEquip(eid);
    // A piece may leave the bag between the listing and the scroll that reaches it.
    if (!piece) return std::make_shared<Node>(director());
    engine::NodePtr root = rows_.of(*piece, [&] { return makeRow(*piece); });
    // Registers the row under its eid, so that later changes of the ticks reach it.
    const PieceRow& row = listedRows_.emplace(eid, PieceRow(*root)).first->second;
    setItemExtInfo(row, *piece);
    showTick(row, eid, mayTickMore());
    return root;
}

// The handlers hold only the eid and look the piece up again when tapped, so a row may outlive its
// record.
engine::NodePtr BagSelect::makeRow(const EquipRecord& piece) {
    engine::NodePtr row = PieceRow::make(director(), tables(), piece);
    onTap(
        *row, [this, eid = piece.eid] { toggle(eid); }, sound::kChangeEquip);
    onTap(
        PieceRow(*row).wearButton(), [this, eid = piece.eid] { onSellBtnClick(eid); }, sound::kChangeEquip);
    return row;
}

void BagSelect::setItemExtInfo(const PieceRow& row, const EquipRecord& piece) const {
    // A row can be reused from an earlier pick, so its former notes and marks are cleared first.
    row.reset();
    if (pick_.mode == PickMode::Wear) {
        row.wearButton().setVisible(true);
        // A wrong class only adds a note; the wear button stays visible.
        if (!piece.isJobFit(pick_.job)) row.showNote("Klasse stimmt nicht überein", kWrongClassColor);
    } else if (pick_.mode == PickMode::Smelt) {
        const Int uppoint = getRonglianValue(piece.star);
        if (uppoint > 0) row.showNote(fmt::format("Bietet {} Schmelzpunkte", uppoint), kPointsColor);
    } else if (piece.isEquiped()) {
        showWearer(row, piece);
    }
}

// The partner list is requested only if that has not been done yet. Until the partner is found in
// it, a general caption stands in for the name.
void BagSelect::showWearer(const PieceRow& row, const EquipRecord& piece) const {
    if (!piece.isEquipedByPartner()) return row.showWearer("[Anführen]", kPlayerColor, "res/ui/images/img_351.png");
    if (!get<PartnerUI>().wasRequested()) get<PartnerUI>().getPartnerList();
    const PartnerRecord* wearer = get<PartnerUI>().find(piece.euser);
    row.showWearer(wearer ? "[" + wearer->name + "]" : "[Heldenausrüstung]", kPartnerColor,
                   "res/ui/images/img_352.png");
}

bool BagSelect::mayTickMore() const {
    return std::ssize(tickedPieces()) < pick_.tickLimit();
}

// One tick can use up or free the last place, which changes the offer on the other rows too, so
// all listed rows are redrawn.
void BagSelect::showTicks() const {
    const bool offered = mayTickMore();
    for (const auto& [eid, row] : listedRows_) showTick(row, eid, offered);
    ui.label("lbl_count").setText(fmt::format("Gewählt: {}/{}", tickedPieces().size(), pick_.tickLimit()));
}

void BagSelect::showTick(const PieceRow& row, Int eid, bool offered) const {
    if (pick_.tickLimit() > 0) row.showTick(selectedEquipSet_.contains(eid), offered);
}

// A ticked piece can be unticked even at the limit, while a new one needs room. With 3 of 3
// ticked, tapping a fourth changes nothing and tapping one of the three leaves 2.
void BagSelect::toggle(Int eid) {
    if (pick_.tickLimit() == 0) return;
    const bool wasTicked = selectedEquipSet_.erase(eid) > 0;
    if (!wasTicked && mayTickMore()) selectedEquipSet_.insert(eid);
    showTicks();
}

void BagSelect::onSellBtnClick(Int eid) {
    const EquipRecord* piece = user().findEquip(eid);
    if (!piece) return;
    // A refusal leaves the dialog open for another choice.
    if (!isWearableAt(*piece, user().ulv)) return toast("Kann keine 10 Level höhere Ausrüstung anlegen");
    close();
    doEquipCallback_(*piece);
}

void BagSelect::handOver() {
    close();
    const std::vector<EquipRecord> pieces = tickedPieces();
    // Looked up again by eid, as the piece may be gone by now; devouring and transfer then open
    // nothing. Smelting has no subject and goes ahead with the ticked pieces alone.
    const EquipRecord* subject = user().findEquip(pick_.subject);
    if (pick_.mode == PickMode::Smelt) {
        showDialog<EquipRonglian>(pieces);
    } else if (subject && pick_.mode == PickMode::Devour) {
        showDialog<EquipTunshi>(*subject, pieces);
    } else if (subject && pick_.mode == PickMode::Transfer) {
        // The transfer takes a single target, the first ticked piece, or none if nothing is
        // ticked.
        showDialog<EquipChuancheng>(*subject, pieces.empty() ? std::nullopt : std::optional(pieces.front()));
    }
}

}  // namespace game
