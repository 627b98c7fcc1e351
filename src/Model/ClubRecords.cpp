/*
 * Turns keyed records into the club structs and names a member's role. Each `from` looks its
 * values up under the names of the struct's own fields and converts them with `whole()` or
 * `text()`; families of numbered fields are gathered into maps instead. Nothing is kept between
 * calls, so each result depends on the record alone.
 */
#include "Model/ClubRecords.h"

#include "base/Value.h"

namespace game {

namespace {

/// The members named `prefix` followed by 1 to `count`, by that number.
std::map<Int, Int> numberedFields(const Value& record, const std::string& prefix, Int count) {
    // With the prefix "cskill" and a count of 8 this reads "cskill1" to "cskill8" and fills the
    // keys 1 to 8. Every number gets an entry, even when its value is 0; a count below 1 gives an
    // empty map.
    std::map<Int, Int> fields;
    for (Int number = 1; number <= count; ++number) fields[number] = record[prefix + std::to_string(number)].whole();
    return fields;
}

}  // namespace

// The roles are compared for equality, so a state other than 1000 or 100, such as 0, is named as a
// plain member.
std::string_view roleName(Int state) {
    if (state == kRoleLeader) return "Meister";
    return state == kRoleVice ? "Vizepräsident" : "Mitglied";
}

ClubBrief ClubBrief::from(const Value& record) {
    // Designated initializers must follow the order in which the struct declares its fields.
    // Moving a field in the header means moving it here too.
    return {
        .cid = record["cid"].whole(),
        .cname = record["cname"].text(),
        .clv = record["clv"].whole(),
        .gid = record["gid"].whole(),
        .count = record["count"].whole(),
        .maxcount = record["maxcount"].whole(),
        .zhanli = record["zhanli"].whole(),
        .uname = record["uname"].text(),
        .uid = record["uid"].whole(),
        .ujob = record["ujob"].whole(),
        .sex = record["sex"].whole(),
    };
}

ClubRecord ClubRecord::from(const Value& record) {
    return {
        .cid = record["cid"].whole(),
        .cname = record["cname"].text(),
        .clv = record["clv"].whole(),
        .count = record["count"].whole(),
        .maxcount = record["maxcount"].whole(),
        .exp = record["exp"].whole(),
        .cmoney = record["cmoney"].whole(),
        .note = record["note"].text(),
        .zhanli = record["zhanli"].whole(),
        .schoollv = record["schoollv"].whole(),
        .shoplv = record["shoplv"].whole(),
        .bosslv = record["bosslv"].whole(),
        .bosshp = record["bosshp"].whole(),
        .bosstemphp = record["bosstemphp"].whole(),
        .bossleft = record["bossleft"].whole(),
        .freeboss = record["freeboss"].whole(),
        .buyboss = record["buyboss"].whole(),
    };
}

MembershipRecord MembershipRecord::from(const Value& record) {
    return {
        .cid = record["cid"].whole(),
        .gid = record["gid"].whole(),
        .state = record["state"].whole(),
        .score = record["score"].whole(),
        .totalscore = record["totalscore"].whole(),
        .signleft = record["signleft"].whole(),
        .bossts = record["bossts"].whole(),
        .tempscore = record["tempscore"].whole(),
        .buff = record["buff"].whole(),
        .cskill = numberedFields(record, "cskill", kClubSkillLines),
        .citem = numberedFields(record, "citem", kClubShopGoods),
    };
}

ClubMemberRecord ClubMemberRecord::from(const Value& record) {
    // A designated initializer cannot name a base class, so the base part is built first from the
    // same record and the member's own fields are assigned afterwards.
    ClubMemberRecord member{PlayerBrief::from(record)};
    member.state = record["state"].whole();
    member.score = record["score"].whole();
    member.tempscore = record["tempscore"].whole();
    member.pos = record["pos"].whole();
    member.tsleave = record["tsleave"].whole();
    member.clbmoney = record["clbmoney"].whole();
    return member;
}

}  // namespace game
