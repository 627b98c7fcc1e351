/*
 * Turns the player's pieces and items into the cells of the bag's scroll view. A listing first
 * takes a sorted snapshot and hands the grid a function that makes the cell for an index, so cells
 * are made from the snapshot and not from the live bag. Pieces are remembered by id and looked up
 * again when a cell is made or tapped, as they can be sold or replaced in between. Item cells
 * carry a copy of their entry instead.
 */
#include "UI/Bag/BagGrid.h"

#include <algorithm>
#include <tuple>

#include "Model/User.h"
#include "UI/Common/Slots.h"
#include "UI/Dialog/Equipment/EquipDetail.h"
#include "UI/Dialog/Item/ItemDetail.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Director.h"

namespace game {
namespace {

constexpr const char* kCellLayout = "res/ui/bag-item.json";
constexpr CellGrid::Shape kPieceRows{.columns = 5, .rowHeight = 123};
constexpr CellGrid::Shape kItemRows{.columns = 5, .rowHeight = 142};
constexpr Int kFirstRune = 1000;

// The sort key, compared field by field from the left and used in descending order. An earlier
// field outweighs the later ones: uplv 4 with star 1 comes before uplv 3 with star 5 if the first
// two flags agree.
auto worth(const EquipRecord* piece) {
    return std::tuple(piece->isAdvEquip(), piece->isGemEquip(), piece->uplv, piece->star, piece->ceid, piece->score);
}

/// Currencies and element shards are shown where they are spent, on no tab.
std::optional<BagTab> tabOf(Int itemid) {
    // This test has to come first, because the Items test below has no upper limit and could claim
    // the rune ids too.
    if (itemid >= kFirstRune || itemid == kItemRuneShard) return BagTab::Runes;
    if (itemid >= kItemFirstShard && itemid <= kItemLastShard) return {};
    if (itemid == kItemEssence || itemid == kItemMaterial || itemid >= kItemDust) return BagTab::Items;
    return {};
}

}  // namespace

void BagGrid::listPieces(ScrollView& view, const EquipFilter& accepts) {
    std::vector<const EquipRecord*> pieces;
    for (const auto& [eid, piece] : user().userEquips) {
        if (!piece.isEquiped() && (!accepts || accepts(piece))) pieces.push_back(&piece);
    }
    std::ranges::stable_sort(pieces, std::greater{}, worth);
    std::vector<Int> eids;
    for (const EquipRecord* piece : pieces) eids.push_back(piece->eid);

    listedCount_ = std::ssize(eids);
    grid_.fill(view, kPieceRows, listedCount_, [this, eids](Int index) { return pieceCell(eids[index]); });
    // The measure is the whole stock of pieces, not the filtered list, so a change of filter alone
    // gives no reason to drop a cell.
    cells_.keepOnly(user().userEquips);
}

void BagGrid::listItems(ScrollView& view, BagTab tab) {
    const std::vector<ItemEntry> entries = itemsOf(tab);
    listedCount_ = std::ssize(entries);
    grid_.fill(view, kItemRows, listedCount_, [this, entries](Int index) { return itemCell(entries[index]); });
}

void BagGrid::clear() {
    grid_ = {};
    cells_ = {};
}

std::vector<BagGrid::ItemEntry> BagGrid::itemsOf(BagTab tab) const {
    std::vector<ItemEntry> entries;
    if (tab == BagTab::Timed) {
        for (const TimeItem& timed : user().userTimeItems) entries.push_back({timed.itemid, timed.count, timed});
    }
    // tabOf never yields Timed or Equipment, so this loop adds nothing on those tabs, and an item
    // without a tab matches none.
    for (const auto& [itemid, held] : user().userItems) {
        if (tabOf(itemid) == tab) entries.push_back({itemid, user().getItemCount(itemid)});
    }
    // Spending leaves an entry with count 0 in the map, which must not appear as a cell.
    std::erase_if(entries, [](const ItemEntry& entry) { return entry.count <= 0; });
    // Timed entries that share an itemid but end at different times keep the order they were
    // stored in.
    std::ranges::stable_sort(entries, {}, &ItemEntry::itemid);
    return entries;
}

engine::NodePtr BagGrid::pieceCell(Int eid) {
    const EquipRecord* piece = user().findEquip(eid);
    // A piece may leave the bag between the listing and the scroll that reaches it.
    if (!piece) return std::make_shared<Node>(director());
    return cells_.of(*piece, [&] {
        engine::NodePtr cell = director().layouts().load(kCellLayout);
        setItemInfo(View(*cell, kCellLayout), *piece);
        return cell;
    });
}

void BagGrid::setItemInfo(const View& cell, const EquipRecord& piece) const {
    cell.nativeUI().setName(numbered("piece_", piece.eid));
    UICommon::setEquipImg(tables(), cell.image("item_img"), &piece);
    // The id is captured rather than the reference, since the record may be gone by the time of
    // the tap.
    onTap(cell.nativeUI(), [this, eid = piece.eid] { openPiece(eid); });
}

engine::NodePtr BagGrid::itemCell(const ItemEntry& entry) const {
    engine::NodePtr cell = director().layouts().load(kCellLayout);
    cell->setName(numbered("item_", entry.itemid));
    UICommon::setItemImg(tables(), View(*cell, kCellLayout).image("item_img"), entry.itemid, entry.count);
    onTap(*cell, [this, entry] {
        showDialog<ItemDetail>(entry.itemid, entry.timed ? ItemDetail::Source(*entry.timed) : ItemDetail::Held{});
    });
    return cell;
}

void BagGrid::openPiece(Int eid) const {
    const EquipRecord* piece = user().findEquip(eid);
    if (!piece) return;
    showDialog<EquipDetail>(*piece).doSetEquipLock = [&bag = get<BagUI>()](const EquipRecord& shown) {
        bag.updateEquip(shown);
        bag.refreshUI(/*keepScroll=*/true);
    };
}

}  // namespace game
