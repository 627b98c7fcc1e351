#pragma once

#include <array>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "base/Numbers.h"

namespace game {

// The properties that have a role in the formulas.
inline constexpr Int kPropStrength = 1;
inline constexpr Int kPropAgility = 2;
inline constexpr Int kPropIntelligence = 3;
inline constexpr Int kPropStamina = 4;
inline constexpr Int kPropArmor = 5;
inline constexpr Int kPropMagicResist = 6;
inline constexpr Int kPropHit = 7;
inline constexpr Int kPropEvasion = 8;
inline constexpr Int kPropToughness = 9;
inline constexpr Int kPropMinDamage = 10;
inline constexpr Int kPropMaxDamage = 11;
inline constexpr Int kPropCritical = 12;
inline constexpr Int kPropCriticalDamage = 13;
inline constexpr Int kPropDamageBoost = 14;
inline constexpr Int kPropHp = 26;
inline constexpr Int kPropMp = 27;
inline constexpr Int kPropPhysicalResist = 31;
inline constexpr Int kPropPhysicalResistBoost = 33;
inline constexpr Int kPropMagicResistBoost = 34;
inline constexpr Int kPropHitBoost = 35;
inline constexpr Int kPropEvasionBoost = 36;
inline constexpr Int kPropToughnessBoost = 37;
inline constexpr Int kPropCriticalBoost = 38;
inline constexpr Int kPropHpBoost = 39;
inline constexpr Int kPropMpBoost = 40;
inline constexpr Int kPropStrengthBoost = 41;
inline constexpr Int kPropAgilityBoost = 42;
inline constexpr Int kPropIntelligenceBoost = 43;
inline constexpr Int kPropStaminaBoost = 44;
inline constexpr Int kPropPhysicalPierce = 46;
inline constexpr Int kPropMagicPierce = 47;
inline constexpr Int kPropArmorBoost = 48;
inline constexpr Int kPropArmorPierce = 49;
inline constexpr std::array kAttributes{kPropStrength, kPropAgility, kPropIntelligence, kPropStamina};

/// Values by property id; an absent one reads as 0. Iteration gives (id, value) in ascending order of id.
class PropTable {
public:
    PropTable() = default;
    PropTable(std::initializer_list<std::pair<const Int, double>> values) : values_(values) {}

    /// Reads a property string such as "1|12,4|7".
    static PropTable parse(std::string_view propString);
    /// The property string of the table.
    std::string text() const;

    double operator[](Int id) const;
    bool contains(Int id) const { return values_.contains(id); }
    void set(Int id, double value) { values_[id] = value; }
    void add(Int id, double value) { values_[id] += value; }

    bool empty() const { return values_.empty(); }
    auto begin() const { return values_.begin(); }
    auto end() const { return values_.end(); }

    friend bool operator==(const PropTable&, const PropTable&) = default;

private:
    std::map<Int, double> values_;
};

/// Adds the values of a property string to the table. An element without a property id adds nothing.
void equipPropsToTable(PropTable& table, std::string_view propString);
/// The values of a property string where a repeated id replaces the earlier value.
PropTable lastValuesOf(std::string_view propString);

}  // namespace game
