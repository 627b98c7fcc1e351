/*
 * Tests the player's model as server data reaches it: the info record, bag, equipment and
 * attributes, together with the server clock and the guild's discounts. The objects come from one
 * Context and see each other through it, so the tests change one and read the effect in another.
 * Time comes from a virtual clock that moves only when a test advances it.
 */
#include <gmock/gmock.h>

#include "Model/ClubState.h"
#include "Model/ServerClock.h"
#include "Model/User.h"
#include "engine/Clock.h"
#include "tests/Model/SmallTables.h"

namespace game {
namespace {

using testing::ElementsAre;

class PlayerModel : public testing::Test {
protected:
    // The references below are bound before this body runs, so assigning to config fills the
    // tables inside the context.
    PlayerModel() {
        context.provide<engine::Clock>(clock);
        config = smallTables();
    }

    // Declared before the context, so that it outlives the context that refers to it.
    engine::VirtualClock clock{1003};
    Context context;
    ConfigData& config = context.get<ConfigData>();
    User& user = context.get<User>();
    ServerClock& serverClock = context.get<ServerClock>();
};

// Level 10 runs from 1000 to 1400, so 1100 gives 0.25. Fields that the record lacks fall back, as
// ug does from 5 to 0, and an unreadable title becomes 0. Level 11 has no row, and its progress is
// 1 instead of a division by zero.
TEST_F(PlayerModel, CopiesAPlayerInfoRecordWithItsLevelBounds) {
    user.ug = 5;
    user.copyUinfo(Value::parse(R"({"ulv": "10", "uexp": 1100, "sex": 2, "nowchid": "x", "ujob": 1, "senior": 5})"));
    EXPECT_EQ(user.levelProgress(), 0.25);
    EXPECT_EQ(user.usex, 2);
    EXPECT_EQ(user.uCheng, 0);
    EXPECT_EQ(user.ug, 0);
    EXPECT_EQ(user.getJobName(), "Paladin");

    user.copyUinfo(Value::parse(R"({"ulv": 11})"));
    EXPECT_EQ(user.ulvExpMax, 0);
    EXPECT_EQ(user.levelProgress(), 1);
}

TEST_F(PlayerModel, InitForgetsTheCharacterButNotTheSession) {
    user.copyUinfo(Value::parse(R"({"uid": 10001, "pvp": 4})"));
    user.uidkey = "key";
    user.paygift = 0;
    user.userItems[3] = 1;
    user.init();
    EXPECT_EQ(user.uid, 0);
    EXPECT_EQ(user.paygift, 1);
    EXPECT_TRUE(user.userItems.empty());
    EXPECT_EQ(user.uidkey, "key");
    EXPECT_EQ(user.pvp, 4);
}

// Essence is the 100 in the bag plus the 20 in s1. Item 71 adds 2 and 3 across two expiries. Item
// 999 lies in the bag but has no row in the tables, so it counts as 0.
TEST_F(PlayerModel, CountsEssenceFromBothPlacesAndTimedItemsOverTheirExpiries) {
    user.userItems = {{3, 100}, {999, 5}};
    user.s1 = 20;
    user.userTimeItems = {{71, 2, 500}, {72, 9, 500}, {71, 3, 600}};
    EXPECT_EQ(user.getItemCount(3), 120);
    EXPECT_EQ(user.getItemCount(71), 5);
    EXPECT_EQ(user.getItemCount(999), 0);
}

// The levels fall as the slot number rises, so the last slot, 14, holds the lowest level of 6. A
// single empty slot brings the result down to 0.
TEST_F(PlayerModel, TheLowestStrengtheningLevelNeedsEverySlot) {
    for (const Int slot : kSlots) {
        user.userEquip[slot] = 100 + slot;
        user.userEquips[100 + slot].uplv = 20 - slot;
    }
    EXPECT_EQ(user.getEquipMinUpLv(), 6);
    user.userEquip[kSlotBelt] = 0;
    EXPECT_EQ(user.getEquipMinUpLv(), 0);
}

TEST_F(PlayerModel, TheSheetDerivesFromBoostedAttributes) {
    const EquipSheet equipment = EquipSheet::from(Value::parse(
        R"({"ep": "1|9,26|90,10|4", "skill": "0,208,0,2083", "seniorskill": "401", "element": "10002,40001"})"));
    user.copyUinfo(Value::parse(R"({"ujob": 1, "ulv": 10, "seniorstar": 5})"));
    user.copyEquipSheet(equipment);
    EXPECT_THAT(user.userSkill, ElementsAre(208, 2083));

    // Strength is (41 + 9) + 10 %; the later skill adds 20 % damage, water 10 % HP.
    const PropTable expected{{kPropStrength, 55}, {kPropStamina, 31},   {kPropHit, 93},
                             {kPropEvasion, 4},   {kPropMinDamage, 45}, {kPropMaxDamage, 80},
                             {kPropHp, 440},      {kPropMp, 200},       {kPropPhysicalResist, 55}};
    user.refreshProps();
    // The three ways to the sheet must agree, and a second refresh must not add the bonuses again.
    for (const AttributeSheet& sheet :
         {user.refreshProps(), user.attributeSheet(), AttributeSheet::of(config, equipment, 1, 10, 5)}) {
        for (const auto& [property, value] : expected) EXPECT_EQ(sheet.value(property), value) << property;
    }
    // The stored attribute keeps its bare value; the 9 from equipment and the 10 % are only in the
    // sheet.
    EXPECT_EQ(user.userProps[kPropStrength], 41);
}

// The last digit picks the column: 1101 is skill 110 at grade 1 and reads bvalue1. Skill 103 leads
// to a missing buff and 3105 has no row, which counts as zero instead of throwing.
TEST_F(PlayerModel, BonusesTakeTheirGradeAndCountMissingRowsAsZero) {
    EXPECT_EQ(skillProps(config, {208, 1101, 103, 3105}), (PropTable{{14, 1000}, {13, 700}, {48, 0}}));
    EXPECT_EQ(seniorProps(config, {401, 402}, 4), (PropTable{{41, 500}}));
    EXPECT_EQ(getSvalue(config, 10003, 10), 0);
    EXPECT_EQ(AttributeSheet::of(config, EquipSheet::from({}), 0, 1, 0).value(kPropMaxDamage), 0);
}

TEST_F(PlayerModel, SalesEndByTheMeasuredServerClock) {
    // The request left at 1000 and the reply is read at 1003, so the server's 500 is matched to
    // the midpoint 1001.5, a difference of 501.5. The refusal that follows changes nothing. Server
    // time is then eight minutes past midnight, and five hours west of that it is 19 o'clock.
    serverClock.measure(1000, Value::list({1, 500, -5}));
    serverClock.measure(1000, Value::list({0, "Nicht jetzt"}));
    EXPECT_EQ(serverClock.timeDiff, 501.5);
    EXPECT_EQ(serverClock.hourOfDay(), 19);

    user.setSaleInfo(Value::parse(R"({"20003": "1500"})"));
    // The clock now reads 2001, which is 1499.5 on the server. Half a second later the end at 1500
    // is reached, and the end itself no longer counts as sale.
    clock.advance(998);
    EXPECT_TRUE(user.onSaleOrNot(20003));
    EXPECT_FALSE(user.onSaleOrNot(20002));
    clock.advance(0.5);
    EXPECT_FALSE(user.onSaleOrNot(20003));

    // This reply names no time zone, so the earlier -5 stays in force and 23 becomes 18.
    serverClock.measure(2001, Value::list({1, 23 * 3600 + 61}));
    EXPECT_EQ(serverClock.hourOfDay(), 18);
    EXPECT_EQ(serverClock.timeOfDay().minute, 1);
}

// The value 1000 of skill 702 means 10 %, so 1005 becomes 904.5 and is cut to 904. Skill 205 has
// no row and lowers nothing.
TEST_F(PlayerModel, AGuildSkillLowersItsOwnCostWhileThePlayerIsAMember) {
    ClubState& club = context.get<ClubState>();
    club.setMembership(Value::parse(R"({"cskill7": "702", "cskill2": 205})"), Value::object());
    EXPECT_EQ(club.discountedGold(1005, kClubSkillStrengthen), 904);
    EXPECT_EQ(club.discountedGold(1005, kClubSkillTransfer), 1005);
    club.clear();
    EXPECT_EQ(club.discountedGold(1005, kClubSkillStrengthen), 1005);
}

}  // namespace
}  // namespace game
