/*
 * Keeps one character's books. Amounts live either in a named counter or in `items`, and
 * counterOf() hides the difference from count(), add() and pay(). Pieces stay in one map whether
 * worn or not; `euser` alone says where a piece is. The worn ones are summed by gearProps(), which
 * feeds equipSheet(), attributes() and finally power(). Refusals go through require(), and the
 * daily values are current only after catchUp().
 */
#include "standin/Character.h"

#include <fmt/core.h>

#include <algorithm>

#include "Model/Formulas.h"
#include "standin/Calendar.h"
#include "standin/Companions.h"
#include "standin/Reply.h"

namespace standin {
namespace {

constexpr Int kDailyBossChallenges = 5;
constexpr Int kDailyArenaChallenges = 5;
/// How far a piece's level may lie above its wearer's.
constexpr Int kWearableLevelsAhead = 10;

/// A base skill's first digit is its class.
constexpr Int kSkillsPerClass = 100;

/// The counter that stands in for an item; null for an item that is counted in the bag.
Int Character::*counterOf(Int itemid) {
    switch (itemid) {
        case kItemGold: return &Character::ucoin;
        case kItemGems: return &Character::ug;
        case kItemExperience: return &Character::uexp;
        case kItemSmeltingPoints: return &Character::forgepoint;
        default: return nullptr;
    }
}

// Experience is a running total that is compared, not used up, so one large gain can pass several
// levels. The climb ends at the last row of the table, and the level never falls.
void raiseLevel(Character& character) {
    const Table<LevelRow>& levels = character.tables->cfg_userlv;
    while (levels.contains(character.ulv + 1) && character.uexp >= levels.at(character.ulv).maxexp) ++character.ulv;
    recruitCompanions(character);
}

/// An artifact's tiers count only as far as the whole gear is strengthened.
Int setLevelOf(const std::vector<EquipRecord>& gear, Int wearer) {
    // Gear with an empty slot counts as 0. Otherwise the weakest piece decides: levels 5, 3 and 4
    // on a full set give 3.
    const std::size_t slots = wearer == kWornByPlayer ? kSlots.size() : kPartnerSlots.size();
    return gear.size() < slots ? 0 : std::ranges::min(gear, {}, &EquipRecord::uplv).uplv;
}

}  // namespace

Int Character::count(Int itemid) const {
    if (const auto counter = counterOf(itemid)) return this->*counter;
    return entryOrZero(items, itemid) + (itemid == kItemEssence ? s1 : 0);
}

// Takes negative amounts too, as pay() uses it, and does not check that the balance stays above
// zero.
void Character::add(Int itemid, Int amount) {
    const auto counter = counterOf(itemid);
    (counter ? this->*counter : items[itemid]) += amount;
    if (itemid == kItemExperience) raiseLevel(*this);
}

void Character::pay(Int itemid, Int amount) {
    // A negative amount would pass the next check and be credited.
    require(amount >= 0, "Ungültige Anzahl.");
    require(count(itemid) >= amount, fmt::format("Nicht genügend {}.", tables->itemName(itemid)));
    // Essence is taken from the bag first and only the rest from s1. With 30 in the bag and 50 in
    // s1, paying 60 takes 30 from s1, leaving 20, and add() books the other 30.
    const Int fromReserve = itemid == kItemEssence ? std::max(amount - entryOrZero(items, itemid), Int{0}) : 0;
    s1 -= fromReserve;
    add(itemid, fromReserve - amount);
    if (itemid == kItemGems) dailyCounters[kGemsSpent] += amount;
}

void Character::addVipProgress(Int gems) {
    vippay += gems;
    for (const auto& [level, row] : tables->cfg_vip) {
        // The last row reached wins, which relies on the thresholds rising with the level.
        if (vippay >= row.pay) vip = level;
    }
}

void Character::addTimeItem(const TimeItem& item) {
    // Stacks merge only when they also end at the same time, since catchUp() drops each stack as a
    // whole.
    const auto held = std::ranges::find_if(
        timeItems, [&](const TimeItem& other) { return other.itemid == item.itemid && other.endts == item.endts; });
    if (held == timeItems.end()) {
        timeItems.push_back(item);
    } else {
        held->count += item.count;
    }
}

EquipRecord& Character::keep(EquipRecord piece) {
    // Replaces any id the piece came with. The counter only goes up here, so selling a piece does
    // not free its id.
    piece.eid = ++lastEid;
    return equips[lastEid] = std::move(piece);
}

EquipRecord& Character::piece(Int eid) {
    require(equips.contains(eid), "Diese Ausrüstung besitzt du nicht.");
    return equips.at(eid);
}

std::vector<EquipRecord> Character::worn(Int wearer) const {
    std::vector<EquipRecord> gear;
    for (const auto& [eid, owned] : equips) {
        if (owned.euser == wearer) gear.push_back(owned);
    }
    return gear;
}

void Character::wear(Int eid, Int slot, Int wearer) {
    const Int job = wearer == kWornByPlayer ? ujob : companion(*this, wearer)["mainp"].whole();
    // The slot is emptied before the new piece is checked. This lets the piece already in that
    // slot be chosen again, but a refusal below leaves the slot empty, so the caller must discard
    // the character then, as a Call does with its copy.
    for (auto& [id, owned] : equips) {
        if (owned.euser == wearer && owned.etype == slot) owned.euser = kInBag;
    }
    if (eid == 0) return;
    EquipRecord& chosen = piece(eid);
    require(!chosen.isEquiped(), "Diese Ausrüstung wird bereits getragen.");
    require(chosen.etype == slot, "Diese Ausrüstung gehört an einen anderen Platz.");
    require(chosen.isJobFit(job), "Diese Ausrüstung passt nicht zur Klasse.");
    // The player's level counts, even when a companion is to wear the piece.
    require(levelDownToStep(chosen.lv) <= ulv + kWearableLevelsAhead, "Dein Level ist dafür zu niedrig.");
    chosen.euser = wearer;
}

Proceeds Character::sell(Int eid) {
    const EquipRecord& sold = piece(eid);
    require(!sold.isEquiped(), "Getragene Ausrüstung kann nicht verkauft werden.");
    require(!sold.isLocked(), "Diese Ausrüstung ist gesperrt.");
    // Every socket has to be empty: the number of zeros must equal the number of sockets.
    require(std::ranges::count(sold.gems(), 0) == sold.sock, "Nimm zuerst die Juwelen heraus.");
    // Has to come before the erase, after which `sold` refers to nothing.
    const Proceeds proceeds = saleValue(sold);
    equips.erase(eid);
    add(kItemGold, proceeds.gold);
    add(kItemEssence, proceeds.essence);
    add(kItemDust, proceeds.dust);
    return proceeds;
}

// Can be negative, since keep() ignores the bag size: 52 unworn pieces in a bag of 50 give -2.
Int Character::freeBagSlots() const {
    return bag - std::ranges::count_if(equips, [](const auto& entry) { return !entry.second.isEquiped(); });
}

PropTable Character::gearProps(Int wearer) const {
    const std::vector<EquipRecord> gear = worn(wearer);
    const Int setLevel = setLevelOf(gear, wearer);
    PropTable sum;
    for (const EquipRecord& owned : gear) {
        sum.add(owned.p1, getRealPvalue(owned.p1value, owned.star, owned.uplv));
        if (owned.p2 > 0) sum.add(owned.p2, getRealPvalue(owned.p2value, owned.star, owned.uplv));
        equipPropsToTable(sum, owned.pstr);
        // With a set level of 2, an artifact of tier 3 adds each property twice; with an empty
        // slot it adds none.
        if (const Int tiers = std::min(setLevel, owned.advlv); tiers > 0) {
            for (const Int id : owned.artifactProps()) sum.add(id, tables->cfg_equip_prop.orBlank(id).nvalue * tiers);
        }
        if (owned.hasEnchantment()) {
            sum.add(owned.encp, tables->enchantment(owned.etype, owned.encp).valueAt(owned.enclv));
        }
    }
    return sum;
}

EquipSheet Character::equipSheet() const {
    return {gearProps(), skill, pvpskill, cvcskill, bossskill, seniorskill, element, partnerid};
}

AttributeSheet Character::attributes() const {
    return AttributeSheet::of(*tables, equipSheet(), ujob, ulv, seniorstar);
}

Int Character::power() const {
    if (!isCreated()) return 0;
    constexpr std::pair<Int, double> kWeights[] = {
        {kPropMinDamage, 2}, {kPropMaxDamage, 2},      {kPropHp, 0.2},     {kPropMp, 0.2},
        {kPropArmor, 1},     {kPropMagicResist, 1},    {kPropHit, 1},      {kPropEvasion, 5},
        {kPropCritical, 1},  {kPropPhysicalResist, 1}, {kPropToughness, 1}};
    const AttributeSheet sheet = attributes();
    double sum = 0;
    // Evasion weighs most and HP little: 10 points of evasion count as much as 250 HP, namely 50.
    for (const auto& [property, weight] : kWeights) sum += sheet.value(property) * weight;
    return toint(sum);
}

SkillSet Character::unlockedSkills() const {
    SkillSet skills;
    for (const auto& [sid, row] : tables->cfg_skill) {
        // Integer division leaves the class digit: skill 203 belongs to class 2.
        if (sid / kSkillsPerClass == ujob && row.slv <= ulv) skills.push_back(sid);
    }
    // Being stable, the sort keeps skills of equal level in table order, so the result does not
    // vary.
    std::ranges::stable_sort(skills, {}, [this](Int sid) { return tables->cfg_skill.at(sid).slv; });
    return skills;
}

void Character::catchUp(Int now) {
    // Expired entries go on each call, also within the same day, while the rest runs only when the
    // game day has changed.
    std::erase_if(buffs, [now](const BuffRecord& buff) { return buff.endts <= now; });
    std::erase_if(timeItems, [now](const TimeItem& item) { return item.endts <= now || item.count <= 0; });
    if (day == dayOf(now)) return;
    day = dayOf(now);
    // Fills up to the allowance but takes nothing away: 2 challenges left become 5, while 8 stay
    // 8.
    pvb = std::max(pvb, kDailyBossChallenges);
    pvp = std::max(pvp, kDailyArenaChallenges);
    pvbbuy = pvequick = buycoin = partnerskill = 0;
    dailyCounters.clear();
    successesToday.clear();
    dailyStates.clear();
}

}  // namespace standin
