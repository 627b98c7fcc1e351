/*
 * Sets ItemPicker up as a grid of five columns in which a tap on a cell's item_img chooses; the
 * caller supplies the filter and the handler.
 */
#pragma once

#include "UI/Dialog/Equipment/ItemPicker.h"

namespace game {

/// Picks the gem for a socket.
class GemSelect : public ItemPicker {
public:
    explicit GemSelect(Context& context)
        : ItemPicker(context, {.layout = "res/ui/gem-select.json",
                               .cellLayout = "res/ui/bag-item.json",
                               .shape = {.columns = 5, .rowHeight = 146},
                               .control = "item_img",
                               .tapSound = sound::kCoin}) {}
};

}  // namespace game
