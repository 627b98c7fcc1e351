/*
 * Converts a promised piece between its record and the struct. Both directions use the same five
 * keys, so a field added to one belongs in the other too.
 */
#include "Model/EquipPreview.h"

#include "base/Value.h"

namespace game {

EquipPreview EquipPreview::from(const Value& record) {
    return {
        .eid = record["eid"].whole(),
        .pcount = record["pcount"].whole(),
        .sock = record["sock"].whole(),
        .advp = record["advp"].whole(),
        .is_suit = record["is_suit"].whole(),
    };
}

Value EquipPreview::toValue() const {
    return Value::object({{"eid", eid}, {"pcount", pcount}, {"sock", sock}, {"advp", advp}, {"is_suit", is_suit}});
}

}  // namespace game
