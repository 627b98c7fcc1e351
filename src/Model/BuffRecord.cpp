/*
 * Converts a timed bonus from and to an object value. Both directions use the same six keys, so a
 * key renamed in one must be renamed in the other.
 */
#include "Model/BuffRecord.h"

#include "base/Value.h"

namespace game {

BuffRecord BuffRecord::from(const Value& record) {
    return {
        .name = record["name"].text(),
        .num = record["num"].whole(),
        .bpvalue = record["bpvalue"].whole(),
        .bvalue = record["bvalue"].num(),
        .imgs = record["imgs"].text(),
        .endts = record["endts"].whole(),
    };
}

Value BuffRecord::toValue() const {
    return Value::object(
        {{"name", name}, {"num", num}, {"bpvalue", bpvalue}, {"bvalue", bvalue}, {"imgs", imgs}, {"endts", endts}});
}

}  // namespace game
