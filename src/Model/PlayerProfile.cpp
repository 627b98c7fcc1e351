/*
 * Assembles another player's full profile from three separate values: the player's data, the
 * equipment data behind the attributes, and the list of worn pieces. Lookups afterwards read only
 * the stored result.
 */
#include "Model/PlayerProfile.h"

#include "Model/Formulas.h"
#include "base/Value.h"

namespace game {

double PlayerProfile::value(Int property) const {
    // MP is taken as the bare sum, which leaves out the step that applies percentages.
    return property == kPropMp ? attributes.sum(property) : attributes.value(property);
}

// The pointer leads into worn, so it lives only as long as that entry of this profile.
const EquipRecord* PlayerProfile::pieceIn(Int etype) const {
    const auto found = worn.find(etype);
    return found == worn.end() ? nullptr : &found->second;
}

PlayerProfile PlayerProfile::from(const ConfigData& tables, const Value& uinfo, const Value& uequip,
                                  const Value& pieces) {
    PlayerProfile profile{.player = PlayerBrief::from(uinfo), .title = uinfo["nowchid"].whole()};
    // The class and level come from the brief decoded just above, so that has to be built first.
    profile.attributes = AttributeSheet::of(tables, EquipSheet::from(uequip), profile.player.ujob, profile.player.ulv,
                                            uinfo["seniorstar"].whole());
    for (EquipRecord& piece : pieces.records<EquipRecord>()) {
        // Must run before the copy into the map, or the stored piece would lack the update.
        updateEquipInfo(tables, piece);
        // If two pieces name the same slot, the later one stays.
        profile.worn[piece.etype] = piece;
    }
    return profile;
}

}  // namespace game
