/*
 * Lists, selects, equips and improves a player's companions. Cultivation and growth training take
 * two steps: the paid roll is written to a field of its own, and a separate command makes it count
 * through keepRoll. Until then another roll overwrites it. New skills, by contrast, apply at once.
 * The handlers edit the companion's record in place through the reference from named.
 */
#include "standin/Companions.h"

#include <algorithm>

#include "Model/PartnerRecord.h"
#include "Model/PartnerRules.h"
#include "Model/Skills.h"
#include "standin/Call.h"

namespace standin {
namespace {

constexpr const char* kNothingRolled = "Es gibt keine neuen Werte zu übernehmen.";
/// Growth values have two decimals.
constexpr double kGrowthSteps = 100;

/// Every command here names the companion first.
Value& named(Call& call) {
    return companion(call.me, call.whole(1));
}

void requireMastery(const Call& call) {
    require(call.me.ulv >= kPartnerMasteryLevel, "Freischaltung ab Lv.25");
}

/// Makes the rolled values in one field the confirmed ones in another.
Value keepRoll(Call& call, std::string_view rolled, std::string_view confirmed) {
    Value& record = named(call);
    // A copy, because the record it comes from is replaced below.
    const std::string values = record[rolled].text();
    require(!values.empty(), kNothingRolled);
    // Emptying the roll makes a second confirmation fail until something new is rolled.
    record = with(record, {{std::string(confirmed), values}, {std::string(rolled), ""}});
    return ok();
}

Value getPartner(Call& call) {
    Value records = Value::list();
    for (const Value& record : call.me.partners) records.push(sentCompanion(call.me, record["partnerid"].whole()));
    return ok(records);
}

Value setPartner(Call& call) {
    const Int partnerid = named(call)["partnerid"].whole();
    // Any value but 1 leaves the player without an active companion, whichever one was named.
    call.me.partnerid = call.whole(2) == 1 ? partnerid : 0;
    return ok();
}

Value setPartnerEquip(Call& call) {
    const Int partnerid = named(call)["partnerid"].whole();
    require(std::ranges::count(kPartnerSlots, call.whole(3)) > 0, "Helden tragen dort keine Ausrüstung.");
    call.me.wear(call.whole(2), call.whole(3), partnerid);
    return ok(call.me.gearProps(partnerid).text());
}

/// Each tier raises both ends of the range by half the player's level.
Value cultivate(Call& call) {
    const auto tier = std::ranges::find(kCultivationTiers, call.whole(2), &CultivationTier::tier);
    require(tier != kCultivationTiers.end(), "Diese Kultivierung gibt es nicht.");
    require(call.me.vip >= tier->vip, "Deine VIP-Stufe ist dafür zu niedrig.");
    call.pay({tier->price(call.me.ulv)});
    // At level 50 tier 1 rolls 0 to 50 and tier 2 rolls 25 to 75. The division comes last, so an
    // odd level loses at most one half: at level 25 tier 2 starts at 12.
    const Int least = (tier->tier - 1) * call.me.ulv / 2;
    PropTable bonus;
    // Each attribute gets a roll of its own.
    for (const Int attribute : kAttributes) {
        bonus.set(attribute, static_cast<double>(least + call.random.between(0, call.me.ulv)));
    }
    named(call).set("newep", bonus.text());
    return ok(bonus.text());
}

Value trainGrowth(Call& call) {
    requireMastery(call);
    // Starts from the confirmed values, so that a locked kind carries its value over into the new
    // roll.
    GrowthValues values = readGrowthValues(named(call)["oldzhuanjing"]);
    call.pay(kItemGold, growthTrainingGold(call.me.ulv));
    std::string text;
    for (Int kind = 0; kind < kGrowthKinds; ++kind) {
        // The locks start at parameter 2, one for each kind. Zero keeps the kind and costs gems;
        // anything else rolls it again.
        if (call.whole(kind + 2) == 0) {
            call.pay(kItemGems, kGemsPerGrowthLock);
        } else {
            // Rolled in whole hundredths and then divided: a cap of 12.5 gives 1 to 1,250, that is
            // 0.01 to 12.5.
            values[kind] = call.random.between(1, toint(growthCap(call.me.ulv) * kGrowthSteps)) / kGrowthSteps;
        }
        text += (text.empty() ? "" : ",") + numberText(values[kind]);
    }
    named(call).set("newzhuanjing", text);
    return ok(values);
}

/// The skills of the companion's class that the player's level has unlocked.
SkillSet skillPool(const Call& call, const PartnerRecord& partner) {
    // A temporary character with the companion's class and the player's level, so that the
    // unlocking rule for players serves here too.
    Character peer(call.tables, 0);
    peer.ujob = partner.mainp;
    peer.ulv = call.me.ulv;
    return peer.unlockedSkills();
}

Value refreshSkills(Call& call) {
    requireMastery(call);
    const PartnerRecord partner = PartnerRecord::from(named(call));
    SkillSet pool = skillPool(call, partner);
    SkillSet skills;
    Int locks = 0;
    for (Int slot = 1; slot <= skillSlotCount(call.me.ulv, 0); ++slot) {
        // Parameter 2 marks the slots to keep. A marked slot without a skill yields 0, so it costs
        // no lock and is filled like the others.
        const Int kept = skills.emplace_back(call.param(2).at(slot).whole() > 0 ? partner.skillIn(slot) : 0);
        locks += kept != 0;
        // A kept skill leaves the pool, so it cannot be drawn a second time.
        std::erase(pool, kept);
    }
    // Drawing waits until all locks are known; in a single pass slot 1 could draw the skill that
    // slot 3 keeps.
    for (Int& sid : skills) {
        if (sid != 0) continue;
        sid = call.random.pick(pool);
        std::erase(pool, sid);
    }
    // The price counts the refreshes before this one. The counter belongs to the player, so all
    // companions share it.
    call.pay(kItemGems, skillRefreshPrice(call.me.partnerskill++, locks));
    named(call).set("skill", joinWholes(skills));
    return ok(joinWholes(skills));
}

}  // namespace

void addCompanions(Router& router) {
    router.add("getPartner", getPartner);
    router.add("setPartner", setPartner);
    router.add("setPartnerEquip", setPartnerEquip);
    router.add("upPartner", cultivate);
    router.add("comfirmPartner", [](Call& call) { return keepRoll(call, "newep", "oldep"); });
    router.add("getoldzhuanjing", [](Call& call) { return ok(readGrowthValues(named(call)["oldzhuanjing"])); });
    router.add("skillzhuanjing", trainGrowth);
    router.add("comfirmzhuanjing", [](Call& call) { return keepRoll(call, "newzhuanjing", "oldzhuanjing"); });
    router.add("getPartnerskill", refreshSkills);
}

}  // namespace standin
