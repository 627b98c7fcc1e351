/*
 * Converts item stacks from and to the server's form, in which `count` holds either a number or an
 * object that describes equipment.
 */
#include "Model/ItemStack.h"

#include "base/Value.h"

namespace game {

ItemStack ItemStack::from(const Value& record) {
    const Int itemid = record["itemid"].whole();
    const Value& count = record["count"];
    // Equipment whose count is a plain number stays a counted stack without piece or preview.
    if (itemid != kItemEquipment || !count.isObject()) return {itemid, count.whole()};
    // Only a real piece names its template apart from its own id.
    return count["ceid"].present() ? of(EquipRecord::from(count)) : of(EquipPreview::from(count));
}

Value ItemStack::toValue() const {
    // A piece replaces a preview and either replaces the number, so the 1 that `of` sets is not
    // written.
    Value content = count;
    if (preview) content = preview->toValue();
    if (equip) content = equip->toValue();
    return Value::object({{"itemid", itemid}, {"count", content}});
}

Value toValue(const std::vector<ItemStack>& stacks) {
    Value list = Value::list();
    for (const ItemStack& stack : stacks) list.push(stack.toValue());
    return list;
}

}  // namespace game
