#pragma once

#include <map>
#include <string>
#include <vector>

#include "Model/AttributeSheet.h"
#include "Model/BuffRecord.h"
#include "Model/ConfigData.h"
#include "Model/EquipRecord.h"
#include "Model/TimeItem.h"
#include "standin/Equipment.h"

namespace standin {

inline constexpr Int kStartingBagSize = 50;
/// The daily counter of the gems paid.
inline constexpr const char* kGemsSpent = "gemsSpent";

/// Free-form state by the name of its feature.
using States = std::map<std::string, Value>;

/// One character's ledger. The counters have the names under which `uinfo` sends them.
struct Character {
    Character(const ConfigData& tables, Int id) : tables(&tables), uid(id) {}
    static Character from(const ConfigData& tables, const Value& saved);
    Value save() const;

    /// False until the player has chosen a class and a name.
    bool isCreated() const { return ujob != kJobAny; }
    const VipRow& vipRow() const { return tables->cfg_vip.orBlank(vip); }

    Value uinfo() const;
    Value uequip() const;
    /// The record with which lists show a player.
    Value brief() const;

    /// Of gold, gems, essence (both kinds together), smelting points or any counted item.
    Int count(Int itemid) const;
    /// Experience raises the level. Not for equipment or timed items.
    void add(Int itemid, Int amount);
    /// Refuses when the character has too little.
    void pay(Int itemid, Int amount);
    /// Counts gems as bought, which can raise the VIP level. Gives none.
    void addVipProgress(Int gems);
    void addTimeItem(const TimeItem& item);

    /// Gives the piece its id and stores it, even in a full bag.
    EquipRecord& keep(EquipRecord piece);
    /// Refuses when the character has no such piece.
    EquipRecord& piece(Int eid);
    /// Of the player or of a companion.
    std::vector<EquipRecord> worn(Int wearer = kWornByPlayer) const;
    /// Puts a piece from the bag on a slot; eid 0 only empties the slot. Refuses a piece that does not fit.
    void wear(Int eid, Int slot, Int wearer = kWornByPlayer);
    /// Books the proceeds as the client does. Refuses a piece that is worn, locked or holds a gem.
    Proceeds sell(Int eid);
    Int freeBagSlots() const;

    /// The sum over the worn gear, with its active artifact tiers and enchantments.
    PropTable gearProps(Int wearer = kWornByPlayer) const;
    EquipSheet equipSheet() const;
    AttributeSheet attributes() const;
    Int power() const;
    /// The base skills of the class that the level has unlocked, earliest first.
    SkillSet unlockedSkills() const;

    /// Starts the daily allowances anew when a reset has passed, and drops what has expired.
    void catchUp(Int now);

    const ConfigData* tables;

    Int uid = 0;
    std::string uname;
    std::string sig;
    Int ujob = kJobAny;
    Int sex = 0;
    Int ulv = 1;
    Int uexp = 0;
    Int ucoin = 0;
    Int ug = 0;
    /// Essence that the client learns of by reloading. What it credits itself belongs to item 3.
    Int s1 = 0;
    Int forgepoint = 0;
    Int bag = kStartingBagSize;
    Int umid = 1;
    Int nowmid = 1;
    Int vip = 0;
    Int vippay = 0;
    Int mail = 0;
    Int uluck = 0;
    Int gid = 0;
    Int cid = 0;
    std::string cname;
    Int nowchid = 0;
    Int sellstar = 0;
    Int selljob = 0;
    Int senior = 0;
    Int seniorexp = 0;
    Int seniorstar = 0;

    // These start anew each day.
    Int pvb = 0;
    Int pvp = 0;
    Int pvbbuy = 0;
    Int pvequick = 0;
    Int buycoin = 0;
    Int partnerskill = 0;
    std::map<std::string, Int> dailyCounters;
    std::map<std::string, Int> successesToday;  ///< By command.
    States dailyStates;

    std::map<Int, Int> items;
    std::vector<TimeItem> timeItems;
    std::map<Int, EquipRecord> equips;
    std::vector<BuffRecord> buffs;
    std::vector<Int> titles;

    SkillSet skill;
    SkillSet pvpskill;
    SkillSet cvcskill;
    SkillSet bossskill;
    SkillSet seniorskill;
    ElementLevels element;

    /// The companions' records as they are sent, but for `partnerep`.
    std::vector<Value> partners;
    Int partnerid = 0;

    States states;
    Int day = 0;
    Int lastEid = 0;
    Int lastSeen = 0;
    Int lastFight = 0;       ///< 0 before the first.
    bool returning = false;  ///< Has logged in since the last fight.
};

}  // namespace standin
