#pragma once

#include <vector>

#include "Model/ItemStack.h"
#include "UI/Page.h"

namespace game {

enum class BagTab { Equipment, Items, Runes, Timed };
using EquipFilter = std::function<bool(const EquipRecord&)>;

/// Everything the player owns. The first half mirrors the server's replies in `User` and touches no widget
/// (BagModel.cpp); it only marks the second half, the bag screen (BagScreen.cpp), as stale.
class BagUI : public Screen {
public:
    using Screen::Screen;

    /// Loads the goods at game entry.
    void getBag();

    /// Grants silently, or spends when `n` is negative. Counts stop at 0, and an unknown item is ignored.
    void addItem(Int itemid, Int n);
    /// The same for a stack, which may be a piece.
    void addItem(const ItemStack& stack);
    /// Grants a list. Its toasts name artifacts and colour a piece by its quality.
    void addItemArr(const std::vector<ItemStack>& stacks, bool showMsg = true);
    /// Grants a list with the plain green toasts of `rewardText`.
    void grantRewards(const std::vector<ItemStack>& stacks);
    void reduceItem(Int itemid, Int n) { addItem(itemid, -n); }
    void reduceItem(const ItemStack& stack);
    /// Changes an entry that exists; it never makes one.
    void addTimeItem(Int itemid, Int endts, Int n);
    Int getItemCount(Int itemid) const;

    /// A new piece is tested for being better gear.
    void addEquipToBag(EquipRecord piece, bool isNew = true);
    /// Replaces the stored piece of that id, which may be the argument itself. A worn piece is put on again, so that
    /// its wearer's properties follow.
    void updateEquip(EquipRecord piece, bool showChange = false);
    void removeEquipFromBag(Int eid);
    /// Books a successful wear command of the player or a companion; eid 0 empties the slot.
    void bookWear(Int wearer, Int etype, Int eid);
    /// The number of unworn pieces, to be compared with `User::bag`.
    Int bagNum() const;
    /// Marks the current companion's slot when the piece would be better there.
    void offerToPartner(const EquipRecord& piece);

    void doSellEquip(const EquipRecord& piece);
    /// Sells every plain piece of that quality.
    void doDoSellMulti(Int star);

    void setNeedRefresh() { needRefresh_ = true; }
    void setTimeNeedRefresh() { timeNeedRefresh_ = true; }

    // The screen.

    void onShow() {}
    /// Rebuilds the grid if it is stale.
    void refreshUI(bool keepScroll = false);
    void doOpenNormal();
    void doOpenNormalWithTypeFilter(Int etype);
    void doOpenNormalWithStarFilter(Int star);
    void doOpenNormalWithMain();

private:
    void storeEquip(EquipRecord piece);
    /// Marks the player's slot, and says so, when the piece would be better there.
    bool offerToPlayer(const EquipRecord& piece);
    void loadTimeItems();

    void create() override;
    void released() override;
    void selectTab(BagTab tab);
    void showTab();
    void setFilter(std::string_view name, EquipFilter accepts);
    void showCapacity(Int capacity);
    void openSmelter();
    void buyCapacity();

    bool needRefresh_ = false;
    bool timeNeedRefresh_ = false;
    BagTab mode_ = BagTab::Equipment;
    EquipFilter filterFunc_;
};

}  // namespace game
