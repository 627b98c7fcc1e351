/*
 * Runs what a club and its members earn and spend: sign-in, monster, donations, buildings, goods
 * and skills. The club's capital, experience and building levels belong to the club, and a command
 * that changes them must end with store. Contribution, weekly purchases and learned skills belong
 * to the member and are edited in place. Donations fill the capital, build spends it on the
 * academy and the shop, and their levels in turn gate the skills and enter the price of goods.
 */
#include <algorithm>

#include "Model/ClubRecords.h"
#include "Model/ClubRules.h"
#include "standin/Call.h"
#include "standin/Clubs.h"

namespace standin {
namespace {

constexpr Int kSignInContribution = 50;
constexpr Int kSignInExperience = 1000;
constexpr Int kSignInGoldPerLevel = 200;
constexpr Int kMonsterSeconds = 30 * kMinute;
/// So many blows of every member fell the monster.
constexpr Int kMonsterBlows = 45;

struct Donation {
    Int currency;
    Int price;
    // Goes to the club's cmoney and also to the donor's own total, clbmoney, by which donateRank
    // sorts.
    Int capital;
    // The member's own currency, which clubexchange and clubskill spend.
    Int contribution;
    Int reputation;
    // The lowest VIP level that may choose this donation.
    Int vip;
};

// The client picks a row by its position, counted from 1, so the order must stay. Option 2 costs
// 40 gems and brings 40 capital, 100 contribution and 20 reputation from VIP 2 on.
constexpr Donation kDonations[] = {
    {kItemGold, 20'000, 10, 30, 0, 0}, {kItemGems, 40, 40, 100, 20, 2}, {kItemGems, 200, 20, 500, 100, 5}};

/// Counts one more this week and returns the number before it.
Int countWeekly(Value& record, const std::string& what, Int now) {
    Value counted = thisWeek(record, now);
    // The sum after adding comes back, so one is taken off: the first count of a week returns 0.
    const Int before = addTo(counted, what, 1) - 1;
    record.set("weekly", counted);
    return before;
}

Value checkinClub(Call& call) {
    Club club = ownClub(call);
    require(call.successesToday("checkinClub") == 0, "Du hast dich heute schon angemeldet.");
    earnContribution(call.me, kSignInContribution);
    club.gainExperience(kSignInExperience);
    club.store(call);
    // At level 30 the gold is 200 * 30 = 6,000.
    return ok(kSignInContribution, kSignInExperience, call.grant(kItemGold, kSignInGoldPerLevel * call.me.ulv).count);
}

Value openBoss(Call& call) {
    Club club = ownClub(call);
    require(!club.monsterRuns(call.now), "Das Monster ist schon da.");
    // Taken before the opening is counted, so that this opening does not enter into its own price.
    const ClubRecord before = ClubRecord::from(clubRecord(club, call.now));
    if (before.freeboss == 0) call.pay(kItemGems, clubBossPrice(before.buyboss));
    countWeekly(club.values, "openings", call.now);
    Int hp = 0;
    // The hit points are fixed at the opening: members with power 1,000 and 2,000 face 45 * 3,000
    // = 135,000. Whoever joins the club later does not change them.
    for (const Character* member : club.members) hp += kMonsterBlows * member->power();
    club.values = with(club.values, {{"bosshp", hp}, {"bossstart", call.now}, {"bossend", call.now + kMonsterSeconds}});
    club.store(call);
    return ok(clubRecord(club, call.now));
}

/// The monster's reward is paid on joining.
Value joinBoss(Call& call) {
    Club club = ownClub(call);
    require(club.monsterRuns(call.now), "Zurzeit greift kein Monster an.");
    require(!fightsMonster(club, call.me, call.now), "Du kämpfst schon mit.");
    // The buff restarts at zero, so inspirations bought against an earlier monster do not carry
    // over.
    editStanding(call.me) = with(standingOf(call.me), {{"bossts", call.now}, {"buff", 0}});
    // One amount serves twice, as contribution for the member and as experience for the club.
    const Int reward = clubBossReward(club.number("bosslv"));
    earnContribution(call.me, reward);
    club.gainExperience(reward);
    club.store(call);
    return ok(membershipRecord(club, call.me, call.now));
}

Value encourageAtk(Call& call) {
    require(fightsMonster(ownClub(call), call.me, call.now), "Du kämpfst gerade nicht mit.");
    // The sum includes this purchase, so exactly kMaxInspirations of them pass.
    const Int bought = addTo(editStanding(call.me), "buff", 1);
    require(bought <= kMaxInspirations, "Mehr Inspiration geht nicht.");
    call.pay(kItemGems, kInspirationPrice);
    return ok(bought, kInspirationPrice);
}

Value donateclub(Call& call) {
    Club club = ownClub(call);
    const Int option = call.whole(2);
    // Must precede the table access, since the option comes from the client and the index is one
    // lower.
    require(option >= 1 && option <= std::ssize(kDonations), "Diese Spende gibt es nicht.");
    const Donation& donation = kDonations[option - 1];
    require(call.me.vip >= donation.vip, "Dein VIP-Level ist zu niedrig.");
    // Today's earlier donations are compared, so with a limit of 3 the third passes at a count of
    // 2.
    require(call.successesToday("donateclub") < call.me.vipRow().clubdonate, "Du hast heute schon genug gespendet.");
    call.pay(donation.currency, donation.price);
    earnContribution(call.me, donation.contribution);
    addTo(editStanding(call.me), "clbmoney", donation.capital);
    addTo(club.values, "cmoney", donation.capital);
    club.store(call);
    return ok("Danke für deine Spende!", call.grant(kItemReputation, donation.reputation));
}

/// The payload is the bare list.
Value donateRank(Call& call) {
    const Club club = ownClub(call);
    Value::List members;
    for (const Character* member : club.members) members.push_back(memberRecord(club, *member, call.now));
    // Highest donations first; members with equal totals keep their order in the club.
    std::ranges::stable_sort(members, std::greater{}, [](const Value& member) { return member["clbmoney"].whole(); });
    return Value::list(members);
}

// Common end of both extensions. The caller has already raised the building's level in the loaded
// club, and the single store writes level and capital together, once both checks have passed.
Value build(Call& call, Club& club, Int capital, Int clubLevel) {
    require(club.number("clv") >= clubLevel, "Das Gildenlevel ist zu niedrig.");
    // The balance after the payment is checked, so a club may spend its capital down to exactly
    // zero.
    require(addTo(club.values, "cmoney", -capital) >= 0, "Nicht genug Gildenkapital.");
    club.store(call);
    return ok("Ausbau abgeschlossen!");
}

Value schoolclub(Call& call) {
    Club club = ownClub(call, kRoleLeader);
    // This is the level to be reached, and it also indexes the cost tables. The check for the
    // maximum therefore has to come before build.
    const Int level = addTo(club.values, "schoollv", 1);
    require(level <= kMaxAcademyLevel, "Die Akademie ist voll ausgebaut.");
    return build(call, club, ConfigData::cfg_club_schoolUp[level], ConfigData::cfg_club_schoolLv[level]);
}

Value shopclub(Call& call) {
    Club club = ownClub(call, kRoleLeader);
    const Int level = addTo(club.values, "shoplv", 1);
    require(level <= kMaxClubShopLevel, "Der Shop ist voll ausgebaut.");
    // Shop level 3 needs a club of level 3, as the level to be reached is also the club level
    // asked for.
    return build(call, club, clubShopLevelCost(level), level);
}

Value clubexchange(Call& call) {
    const Club club = ownClub(call);
    const auto good = std::ranges::find(ConfigData::cfg_club_shop, call.whole(1), &ClubShopRow::itemid);
    require(good != ConfigData::cfg_club_shop.end(), "Diese Ware gibt es nicht.");
    // Counted by the type of the good, not by its item, so goods of one type share a counter. The
    // price gets the number of purchases before this one, starting at 0 each week.
    const Int purchases = countWeekly(editStanding(call.me), "citem" + std::to_string(good->type), call.now);
    payContribution(call.me, clubGoodPrice(good->dkp, purchases, club.number("shoplv")));
    return ok("Tausch erfolgreich!", 0, 0, 0, call.grant(good->itemid, good->num));
}

Value clubskill(Call& call) {
    const Club club = ownClub(call);
    const std::string field = "cskill" + std::to_string(call.whole(1));
    // The field holds the sid learned last, from which the next one is worked out. A sid without a
    // table row gives a null pointer, and that ends the course.
    const ClubSkillRow* skill =
        call.tables.cfg_club_skill.find(nextClubSkill(call.whole(1), standingOf(call.me)[field].whole()));
    require(skill != nullptr, "Hier gibt es nichts mehr zu lernen.");
    require(club.number("schoollv") >= skill->needcslv, "Die Akademie ist noch zu klein.");
    payContribution(call.me, skill->score);
    call.pay(kItemGold, skill->coin);
    // The next call continues from this sid.
    editStanding(call.me).set(field, skill->sid);
    return ok(skill->sname + " gelernt!");
}

}  // namespace

void addClubEconomy(Router& router) {
    router.add("checkinClub", checkinClub);
    router.add("openBoss", openBoss);
    router.add("joinBoss", joinBoss);
    router.add("encourageAtk", encourageAtk);
    router.add("donateclub", donateclub);
    router.add("donateRank", donateRank);
    router.add("schoolclub", schoolclub);
    router.add("shopclub", shopclub);
    router.add("clubexchange", clubexchange);
    router.add("clubskill", clubskill);
}

}  // namespace standin
