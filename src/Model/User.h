#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Model/AttributeSheet.h"
#include "Model/EquipRecord.h"
#include "Model/PlayerBrief.h"
#include "Model/ServerEntry.h"
#include "Model/TimeItem.h"
#include "base/Module.h"

namespace game {

/// Slot to the id of the piece worn there; 0 or absent is an empty slot.
using WornSlots = std::map<Int, Int>;

/// The fields of `User` that a logout resets, with the values that it gives them.
struct CharacterState {
    Int uid = 0;  ///< 0 while nobody is logged in.
    std::string uname;
    Int ulv = 0;
    Int uexp = 0;  ///< Summed over all levels.
    Int ulvExpMin = 0;
    Int ulvExpMax = 0;
    Int ucoin = 0;  ///< Gold.
    Int ug = 0;     ///< Gems.
    Int usex = 0;
    Int ujob = 0;    ///< 0 while the account has no character.
    Int bag = 0;     ///< How many unworn pieces the bag holds.
    Int umid = 0;    ///< The highest map reached.
    Int zhanli = 0;  ///< Power.
    Int pvb = 0;     ///< Boss challenges left today.
    Int vip = 0;
    Int vippay = 0;   ///< Gems bought to date.
    Int buycoin = 0;  ///< Gold purchases made today.
    Int mail = 0;     ///< Unread mails.
    Int uluck = 0;    ///< Luck points of the gem upgrade.
    Int s1 = 0;       ///< Essence held apart from the items.
    Int gid = 0;      ///< The league.
    Int uCheng = 0;   ///< The title worn.
    Int senior = 0;   ///< The advanced class.
    Int seniorexp = 0;
    Int seniorstar = 0;
    Int partnerskill = 0;  ///< Companion-skill refreshes used.
    Int uptime = 0;
    Int step = 0;

    Int mooncard = 0;  ///< Days of month card left.
    Int paygift = 1;   ///< 0 marks the first-purchase bonuses.
    bool hasInfluence = false;
    std::vector<Int> userCheng;  ///< The ids of the titles owned.

    std::map<Int, Int> userItems;  ///< Item id to count.
    std::vector<TimeItem> userTimeItems;
    std::map<Int, EquipRecord> userEquips;  ///< Every piece owned, worn or not, by its id.
    WornSlots userEquip;
    std::map<Int, WornSlots> userPartnerEquip;  ///< By companion id.

    SkillSet userSkill;
    SkillSet userPvpSkill;
    SkillSet userCvcSkill;
    SkillSet userBossSkill;
    SkillSet userSeniorSkill;
    std::vector<Int> allSkill;  ///< Every learned skill, by the level that unlocks it.
    std::vector<PlayerBrief> userPvpList;
    ElementLevels elementLevel;

    PropTable userProps;
    PropTable userEquipProps;
    PropTable userEleProps;
    PropTable userSkillProps;
    PropTable userSeniorProps;

    std::map<std::string, Int, std::less<>> guide;  ///< Tutorial key to its counter.
    std::map<Int, Int> saleInfo;                    ///< Sale id to its end in server time.
};

/// The client's copy of the logged-in character. The server is the authority: features adjust the copy after a
/// successful command, and the next player-info record replaces it.
class User : public Module, public CharacterState {
public:
    using Module::Module;

    /// Resets the `CharacterState`; the fields declared below stay.
    void init();
    /// Copies a player-info record, and with a new level its experience bounds.
    void copyUinfo(const Value& uinfo);
    /// Takes the gear's properties, the skill sets, the elements and the companion of the player's own sheet.
    void copyEquipSheet(const EquipSheet& sheet);
    /// Replaces the sales with an object from sale id to end time.
    void setSaleInfo(const Value& endTimes);

    Int getMaxUlv() const;
    /// The name of the player's advanced class, or of the class while there is none.
    std::string getJobName() const;
    /// How much of the level is done, 0 to 1. Equal bounds count as done.
    double levelProgress() const;
    bool onSaleOrNot(Int saleId) const;

    /// 0 for an unknown item. Essence includes `s1`, and a timed item is summed over its expiries.
    Int getItemCount(Int itemid) const;
    /// Null when the player owns no such piece.
    EquipRecord* findEquip(Int eid);
    const EquipRecord* findEquip(Int eid) const;
    /// What the player wears in a slot; null when it is empty.
    const EquipRecord* wornPiece(Int etype) const;
    const EquipRecord* partnerPiece(Int partner, Int etype) const;
    /// Copies of the pieces in the filled slots, by slot.
    std::map<Int, EquipRecord> piecesIn(const WornSlots& slots) const;
    /// The lowest strengthening level of the player's gear; 0 while a slot is empty.
    Int getEquipMinUpLv() const;

    // Each replaces its bonus table.
    void onEquipProps(std::string_view propString);
    void onSkillProps(const SkillSet& skills);
    void onEleProps(const ElementLevels& levels);
    void onSeniorProps();
    /// Rebuilds the skill, element and advanced-class bonuses and `userProps`, and returns the resulting sheet.
    AttributeSheet refreshProps();
    /// The sheet of the five tables as they stand.
    AttributeSheet attributeSheet() const;

    std::string uidkey;  ///< The session key of every command. Never log it.
    std::optional<ServerEntry> server;
    Int partnerid = 0;  ///< The companion that fights beside the player.
    Int pvbbuy = 0;     ///< Boss challenges bought today.
    Int pvp = 0;        ///< Arena challenges left.
    Int pvequick = 0;   ///< Quick battles bought today.
    Int cid = 0;        ///< The guild.
    std::string cname;
    Int sellstar = 0;  ///< The automatic sale's quality threshold.
    Int selljob = 0;   ///< Its class filter.
    Int ts = 0;
    Int forgepoint = 0;
    Int nextstar = 0;
};

}  // namespace game
