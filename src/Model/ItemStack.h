#pragma once

#include <optional>
#include <vector>

#include "Model/EquipPreview.h"
#include "Model/EquipRecord.h"

namespace game {

/// An item and a count: the one form of rewards, costs and item lists. For equipment the server sends a piece, or the
/// preview of one, in place of the count, which then is 1.
struct ItemStack {
    Int itemid = 0;
    Int count = 0;
    std::optional<EquipRecord> equip;
    std::optional<EquipPreview> preview;

    bool isEquipment() const { return itemid == kItemEquipment; }

    static ItemStack of(const EquipRecord& piece) { return {.itemid = kItemEquipment, .count = 1, .equip = piece}; }
    static ItemStack of(const EquipPreview& piece) { return {.itemid = kItemEquipment, .count = 1, .preview = piece}; }
    static ItemStack from(const Value& record);
    Value toValue() const;
};

Value toValue(const std::vector<ItemStack>& stacks);

}  // namespace game
