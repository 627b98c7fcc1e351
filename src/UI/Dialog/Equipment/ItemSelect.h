#pragma once

#include "UI/Dialog/Equipment/ItemPicker.h"

namespace game {

/// The general item picker, shown inside the dialog that asks.
class ItemSelect : public ItemPicker {
public:
    explicit ItemSelect(Context& context)
        : ItemPicker(context, {"res/ui/item-select.json", "res/ui/item-select-item.json", "btn_select"}) {}
};

}  // namespace game
