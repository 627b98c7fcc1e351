#pragma once

#include <string>
#include <vector>

#include "Model/Ids.h"
#include "Model/PropTable.h"

namespace game {

class Value;

inline constexpr Int kInBag = 0;
inline constexpr Int kWornByPlayer = 1;
inline constexpr Int kMaxUpLv = 25;
inline constexpr Int kMaxSockets = 4;
/// The `encp` of a piece without enchantment.
inline constexpr Int kNoEnchantment = 16;
/// An artifact code holds a second property in its thousands.
inline constexpr Int kDoubleArtifact = 1000;

/// One owned equipment piece.
struct EquipRecord {
    Int eid = 0;
    Int ceid = 0;   ///< The template.
    Int etype = 0;  ///< The slot.
    Int euser = 0;  ///< `kInBag`, `kWornByPlayer` or the id of a companion.
    Int star = 0;
    Int lv = 0;
    Int uplv = 0;  ///< The strengthening level.
    Int ejob = 0;
    Int p1 = 0;
    double p1value = 0;
    Int p2 = 0;
    double p2value = 0;
    std::string pstr;  ///< The further attributes, gems included.
    Int sock = 0;
    std::string gemstr;  ///< One gem id for each socket, 0 for an empty one.
    Int advp = 0;        ///< The artifact code, see `artifactProps`.
    Int advlv = 0;
    Int advexp = 0;
    Int encp = 0;
    Int enclv = 0;
    Int lock = 0;

    // Not sent: `updateEquipInfo` works them out.
    PropTable ptable;
    PropTable old_ptable;  ///< The four attributes without the gems.
    double score = 0;
    double oldscore = 0;  ///< The score without strengthening and gems.

    bool isEquiped() const { return euser != kInBag; }
    bool isEquipedByPartner() const { return isEquiped() && euser != kWornByPlayer; }
    bool isLocked() const { return lock != 0; }
    bool isEnchanted() const { return enclv != 0; }
    /// Enchanted with a real property.
    bool hasEnchantment() const { return enclv > 0 && encp != kNoEnchantment; }
    bool isAdvEquip() const { return advp != 0; }
    bool isAdv2Equip() const { return advp >= kDoubleArtifact; }
    bool isUpLv() const { return uplv != 0; }
    /// Also true when all its sockets are empty.
    bool isGemEquip() const { return !gemstr.empty(); }
    bool isJobFit(Int job) const { return ejob == kJobAny || ejob == job; }
    bool hasDamageRange() const { return p1 == kPropMinDamage && p2 == kPropMaxDamage; }

    /// One gem id for each opened socket, 0 for an empty one.
    std::vector<Int> gems() const;
    /// None, one, or the two properties of a double artifact, the code's remainder first.
    std::vector<Int> artifactProps() const;

    friend bool operator==(const EquipRecord&, const EquipRecord&) = default;

    Value toValue() const;
    static EquipRecord from(const Value& record);
};

}  // namespace game
