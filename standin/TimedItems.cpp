/*
 * Describes items that run out, both as entries in a list and as the buffs they become when used.
 * One table tells both functions which ids are buffs.
 */
#include "standin/TimedItems.h"

#include <fmt/core.h>

#include "Model/PropTable.h"
#include "standin/Calendar.h"
#include "standin/Reply.h"

namespace standin {
namespace {

struct Bonus {
    Int property;
    double value;
};

// Values are in hundredths of a percent, so 5000 adds 50 percent. Both functions take a property
// of 0 to mean that the id has no row here.
constexpr FixedTable<Bonus, 4> kBuffItems{{{71, {kPropExperience, 5000}},
                                           {72, {kPropGoldFind, 5000}},
                                           {73, {kPropDropChance, 2500}},
                                           {74, {kPropDamageBoost, 1000}}}};
constexpr Int kBuffSeconds = 2 * kHour;

constexpr Int kFirstEventItem = 81;
constexpr Int kLastEventItem = 89;

}  // namespace

TimeItem timeItem(Int itemid, Int count, Int endts) {
    const bool eventItem = itemid >= kFirstEventItem && itemid <= kLastEventItem;
    // The last field is a buff's duration in seconds, 1 for an event item and 0 for anything else.
    return {itemid, count, endts, kBuffItems[itemid].property != 0 ? kBuffSeconds : eventItem ? 1 : 0};
}

BuffRecord buffOf(const ConfigData& tables, Int itemid, Int now) {
    const Bonus bonus = kBuffItems[itemid];
    require(bonus.property != 0, "Dieser Gegenstand lässt sich so nicht verwenden.");
    return {.name = tables.itemName(itemid),
            .num = 1,
            .bpvalue = bonus.property,
            .bvalue = bonus.value,
            .imgs = fmt::format("res/item/{}.png", tables.cfg_item.at(itemid).imgs),
            .endts = now + kBuffSeconds};
}

}  // namespace standin
