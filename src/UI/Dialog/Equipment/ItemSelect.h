#pragma once

#include "UI/Dialog/Equipment/ItemPicker.h"

namespace game {

/// The general item picker, shown inside the dialog that asks.
class ItemSelect : public ItemPicker {
public:
    explicit ItemSelect(Context& context)
        : ItemPicker(context, {.layout = "res/ui/item-select.json",
                               .cellLayout = "res/ui/item-select-item.json",
                               .shape = {.columns = 4, .rowHeight = 210},
                               .control = "btn_select"}) {}
};

}  // namespace game
