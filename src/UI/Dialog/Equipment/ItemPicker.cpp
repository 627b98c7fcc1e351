#include "UI/Dialog/Equipment/ItemPicker.h"

#include "Model/User.h"
#include "UI/Common/Slots.h"
#include "UI/Common/Widgets.h"

namespace game {

void ItemPicker::create() {
    load(look_.layout);
    closeOnTap({"btn_close"});
}

void ItemPicker::onShow(const ItemTest& test, const OnSelect& onSelect) {
    std::vector<Int> offered;
    for (const auto& [itemid, held] : user().userItems) {
        if (user().getItemCount(itemid) > 0 && (!test || test(itemid))) offered.push_back(itemid);
    }
    ui["lbl_message"].setVisible(offered.empty());
    fillList(ui.list("item_list"), look_.cellLayout, offered, [&](const View& cell, Int itemid) {
        cell.nativeUI().setName(numbered("item_", itemid));
        UICommon::setItemImg(tables(), cell.image("item_img"), itemid, user().getItemCount(itemid));
        const auto choose = [this, onSelect, itemid] {
            close();
            if (onSelect) onSelect(itemid);
        };
        onTap(cell[look_.control], choose, look_.tapSound);
    });
}

}  // namespace game
