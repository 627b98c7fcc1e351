/*
 * Converts a timed item from and to a keyed record; both directions must use the same four keys.
 */
#include "Model/TimeItem.h"

#include "base/Value.h"

namespace game {

TimeItem TimeItem::from(const Value& record) {
    return {
        .itemid = record["itemid"].whole(),
        .count = record["count"].whole(),
        .endts = record["endts"].whole(),
        .buffts = record["buffts"].whole(),
    };
}

Value TimeItem::toValue() const {
    return Value::object({{"itemid", itemid}, {"count", count}, {"endts", endts}, {"buffts", buffts}});
}

}  // namespace game
