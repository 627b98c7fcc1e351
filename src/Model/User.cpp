/*
 * Keeps the client's copy of the character and answers questions about it. Server records are
 * copied in by `copyUinfo` and `copyEquipSheet`, and lookups then join the owned items and pieces
 * with the config tables. Properties live in five separate tables; `refreshProps` rebuilds those
 * that follow from skills, elements and the advanced class, then derives the base. Gear properties
 * arrive ready-made, so they must be set before that call.
 */
#include "Model/User.h"

#include <algorithm>

#include "Model/ConfigData.h"
#include "Model/Formulas.h"
#include "Model/Portraits.h"
#include "Model/ServerClock.h"
#include "base/Value.h"

namespace game {
namespace {

// Pairs each record key with its field. Some names differ, such as `nowchid` for `uCheng` and
// `forgestar` for `nextstar`. A number added here is overwritten by every record, since the loop
// does not check whether the key is present.
constexpr std::pair<std::string_view, Int User::*> kUinfoNumbers[]{
    {"uid", &User::uid},
    {"ulv", &User::ulv},
    {"uexp", &User::uexp},
    {"ucoin", &User::ucoin},
    {"ug", &User::ug},
    {"sex", &User::usex},
    {"ujob", &User::ujob},
    {"bag", &User::bag},
    {"umid", &User::umid},
    {"zhanli", &User::zhanli},
    {"pvb", &User::pvb},
    {"pvbbuy", &User::pvbbuy},
    {"pvp", &User::pvp},
    {"pvequick", &User::pvequick},
    {"vip", &User::vip},
    {"vippay", &User::vippay},
    {"buycoin", &User::buycoin},
    {"mail", &User::mail},
    {"uluck", &User::uluck},
    {"s1", &User::s1},
    {"gid", &User::gid},
    {"cid", &User::cid},
    {"nowchid", &User::uCheng},
    {"sellstar", &User::sellstar},
    {"selljob", &User::selljob},
    {"senior", &User::senior},
    {"seniorexp", &User::seniorexp},
    {"seniorstar", &User::seniorstar},
    {"partnerskill", &User::partnerskill},
    {"uptime", &User::uptime},
    {"step", &User::step},
    {"ts", &User::ts},
    {"forgepoint", &User::forgepoint},
    {"forgestar", &User::nextstar},
};

}  // namespace

void User::init() {
    // Assigns only the base part, so the session key, the server and the other fields declared in
    // `User` survive.
    static_cast<CharacterState&>(*this) = {};
}

void User::copyUinfo(const Value& uinfo) {
    // Must be read before the loop overwrites `ulv`, or a new level would go unnoticed.
    const Int levelBefore = ulv;
    for (const auto& [key, field] : kUinfoNumbers) this->*field = uinfo[key].whole();
    uname = uinfo["uname"].text();
    cname = uinfo["cname"].text();
    if (ulv == levelBefore) return;
    const LevelRow& level = get<ConfigData>().cfg_userlv.orBlank(ulv);
    ulvExpMin = level.allexp;
    ulvExpMax = level.maxexp;
}

void User::copyEquipSheet(const EquipSheet& sheet) {
    // Only the inputs change here. The skill, element and advanced-class bonuses stay as they were
    // until `refreshProps` runs.
    userEquipProps = sheet.ep;
    userSkill = sheet.skill;
    userPvpSkill = sheet.pvpskill;
    userCvcSkill = sheet.cvcskill;
    userBossSkill = sheet.bossskill;
    userSeniorSkill = sheet.seniorskill;
    elementLevel = sheet.element;
    partnerid = sheet.partnerid;
}

void User::setSaleInfo(const Value& endTimes) {
    saleInfo.clear();
    for (const auto& [saleId, end] : endTimes.members()) saleInfo[toint(saleId)] = end.whole();
}

Int User::getMaxUlv() const {
    return get<ConfigData>().maxulv;
}

std::string User::getJobName() const {
    // The qualifier is needed: the plain name would find this member, which takes no arguments.
    return game::getJobName(ujob, senior);
}

double User::levelProgress() const {
    // Also avoids a division by zero. Otherwise 150 between bounds of 100 and 300 gives 0.25.
    if (ulvExpMax <= ulvExpMin) return 1;
    return std::clamp(static_cast<double>(uexp - ulvExpMin) / static_cast<double>(ulvExpMax - ulvExpMin), 0.0, 1.0);
}

bool User::onSaleOrNot(Int saleId) const {
    const auto sale = saleInfo.find(saleId);
    // The end is exclusive: at that very second the sale is over.
    return sale != saleInfo.end() && get<ServerClock>().now() < static_cast<double>(sale->second);
}

Int User::getItemCount(Int itemid) const {
    const ItemRow* item = get<ConfigData>().cfg_item.find(itemid);
    if (!item) return 0;
    // Timed items are counted from `userTimeItems` alone; the others come from `userItems`.
    if (item->type != kItemTypeTimed) return entryOrZero(userItems, itemid) + (itemid == kItemEssence ? s1 : 0);
    Int count = 0;
    for (const TimeItem& timed : userTimeItems) {
        // Capped at each step, so the running sum stays within `kLargestWhole`.
        if (timed.itemid == itemid) count = std::min(count + timed.count, kLargestWhole);
    }
    return count;
}

EquipRecord* User::findEquip(Int eid) {
    const auto found = userEquips.find(eid);
    return found == userEquips.end() ? nullptr : &found->second;
}

const EquipRecord* User::findEquip(Int eid) const {
    const auto found = userEquips.find(eid);
    return found == userEquips.end() ? nullptr : &found->second;
}

const EquipRecord* User::wornPiece(Int etype) const {
    // An empty slot yields id 0, which finds nothing as long as no piece is stored under 0.
    return findEquip(entryOrZero(userEquip, etype));
}

const EquipRecord* User::partnerPiece(Int partner, Int etype) const {
    const auto slots = userPartnerEquip.find(partner);
    return slots == userPartnerEquip.end() ? nullptr : findEquip(entryOrZero(slots->second, etype));
}

std::map<Int, EquipRecord> User::piecesIn(const WornSlots& slots) const {
    std::map<Int, EquipRecord> pieces;
    for (const auto& [slot, eid] : slots) {
        // Slots that are empty or name a piece not owned are left out, so the result can be
        // smaller than `slots`. Changes to the copies do not reach `userEquips`.
        if (const EquipRecord* piece = findEquip(eid)) pieces.emplace(slot, *piece);
    }
    return pieces;
}

Int User::getEquipMinUpLv() const {
    return getEquipMinUpLvPvp(piecesIn(userEquip));
}

void User::onEquipProps(std::string_view propString) {
    userEquipProps = PropTable::parse(propString);
}

void User::onSkillProps(const SkillSet& skills) {
    userSkillProps = skillProps(get<ConfigData>(), skills);
}

void User::onEleProps(const ElementLevels& levels) {
    userEleProps = elementProps(get<ConfigData>(), levels);
}

void User::onSeniorProps() {
    // Unlike its neighbours it takes no argument, so `userSeniorSkill` and `seniorstar` must be
    // current.
    userSeniorProps = seniorProps(get<ConfigData>(), userSeniorSkill, seniorstar);
}

AttributeSheet User::refreshProps() {
    onSkillProps(userSkill);
    onEleProps(elementLevel);
    onSeniorProps();
    // Taken after the three rebuilds, because the sheet is made from the tables as they stand at
    // this moment.
    AttributeSheet sheet = attributeSheet();
    sheet.deriveBase(ujob, ulv);
    // Stored so that a later `attributeSheet` starts from the derived base.
    userProps = sheet.base;
    return sheet;
}

AttributeSheet User::attributeSheet() const {
    // The tables are passed by position, so their order matters.
    return {userProps, userEquipProps, userEleProps, userSkillProps, userSeniorProps};
}

}  // namespace game
