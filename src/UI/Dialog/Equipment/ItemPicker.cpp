/*
 * Fills a scrolling grid with the held items that pass a test and reports the one tapped. onShow
 * fixes the list of ids, and the grid has makeCell build a cell for an index into it; layouts,
 * grid shape and tap widget come from look_.
 */
#include "UI/Dialog/Equipment/ItemPicker.h"

#include "Model/User.h"
#include "UI/Common/Slots.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Director.h"

namespace game {

void ItemPicker::create() {
    load(look_.layout);
    closeOnTap({"btn_close"});
}

void ItemPicker::onShow(const ItemTest& test, const OnSelect& onSelect) {
    std::vector<Int> offered;
    for (const auto& [itemid, held] : user().userItems) {
        // An item whose count is 0 is skipped even if it still has an entry.
        if (user().getItemCount(itemid) > 0 && (!test || test(itemid))) offered.push_back(itemid);
    }
    ui["lbl_message"].setVisible(offered.empty());
    ScrollView& view = ui.scroll("item_list");
    view.scrollToTop();
    // The cell maker holds its own copies of the ids and the callback, so it does not depend on
    // this call's locals.
    grid_.fill(view, look_.shape, std::ssize(offered),
               [this, offered, onSelect](Int index) { return makeCell(offered[index], onSelect); });
}

engine::NodePtr ItemPicker::makeCell(Int itemid, const OnSelect& onSelect) {
    engine::NodePtr root = director().layouts().load(look_.cellLayout);
    const View cell(root->setName(numbered("item_", itemid)), look_.cellLayout);
    UICommon::setItemImg(tables(), cell.image("item_img"), itemid, user().getItemCount(itemid));
    const auto choose = [this, onSelect, itemid] {
        close();
        if (onSelect) onSelect(itemid);
    };
    onTap(cell[look_.control], choose, look_.tapSound);
    return root;
}

}  // namespace game
