#pragma once

#include "UI/Dialog/Equipment/ItemPicker.h"

namespace game {

/// Picks the gem for a socket.
class GemSelect : public ItemPicker {
public:
    explicit GemSelect(Context& context)
        : ItemPicker(context, {"res/ui/gem-select.json", "res/ui/bag-item.json", "item_img", sound::kCoin}) {}
};

}  // namespace game
