/*
 * Checks how the game's tables are loaded, and whether the shipped tables fit together. The first
 * tests feed ConfigData small handwritten files to pin down keys, duplicates, faulty input and
 * derived flags. The ShippedTables tests read the real data file and follow its references from
 * row to row, so a slip made while editing the data shows up here and not on a screen.
 */
#include <gmock/gmock.h>

#include "Model/AttributeSheet.h"
#include "Model/ConfigData.h"
#include "Model/Ids.h"
#include "engine/Resources.h"
#include "tests/Model/SmallTables.h"

namespace game {
namespace {

using testing::ElementsAre;

// Both item rows get the key 7, one from text and one by rounding 6.5 up, so the second replaces
// the first. A row for level 150 sets maxulv, while the small tables, which know only level 10,
// stay at 120. The VIP maximum is the highest row, not the last one.
TEST(ConfigData, KeysRowsByWholeIdsAndTheLaterRowWins) {
    constexpr std::string_view kTables = R"({
        "cfg_item": [{"itemid": "7", "name": "alt"}, {"itemid": 6.5, "name": "neu"}],
        "cfg_exp": [{"lv": 150}], "cfg_vip": [{"vip": 9}, {"vip": 2}],
        "cfg_buy_coin": [{"min": 3, "max": 9, "price": 40}, {"min": 1, "max": 4, "price": 20}]})";
    ConfigData config;
    config.load(dataFileWith(kTables).dump());

    EXPECT_EQ(config.itemName(7), "neu");
    EXPECT_THROW(config.cfg_item.at(8), std::out_of_range);
    EXPECT_EQ(config.maxulv, 150);
    EXPECT_EQ(smallTables().maxulv, 120);
    EXPECT_EQ(config.cfg_vip_max, 9);
    // Both tiers include 3, and the earlier row wins.
    EXPECT_EQ(config.buyCoinTier(3)->price, 40);
    EXPECT_EQ(config.buyCoinTier(10), nullptr);
}

// The first file has a good cfg_equip row and fails over cfg_enchant, the second breaks off in the
// middle, and the third is no object. None may leave rows behind, nor the mark that the tables are
// loaded.
TEST(ConfigData, ABadFileLeavesNoHalfFilledTables) {
    Value lacking = dataFileWith(R"({"cfg_equip": [{"eid": 1001}]})");
    lacking.set("cfg_enchant", Value());
    for (const std::string& json : {lacking.dump(), std::string("{\"cfg_equip\": ["), std::string("[]")}) {
        ConfigData config;
        EXPECT_ANY_THROW(config.load(json)) << json;
        EXPECT_FALSE(config.cfgInited);
        EXPECT_TRUE(config.cfg_equip.empty());
    }
}

// Builds one map for each given world, numbered from 1 in order, and returns the ids of those that
// the loading marks as first.
std::vector<Int> firstMapsOf(std::initializer_list<Int> worlds) {
    Value maps = Value::list();
    for (const Int wid : worlds) maps.push(Value::object({{"mid", maps.size() + 1}, {"wid", wid}}));
    ConfigData config;
    config.load(dataFileWith(Value::object({{"cfg_map", maps}}).dump()).dump());
    std::vector<Int> firsts;
    for (const auto& [mid, map] : config.cfg_map) {
        if (map.isFirst) firsts.push_back(mid);
    }
    return firsts;
}

// Map 4 is alone in world 2 but lies inside the list, so it is not marked, while world 3 opens
// with map 5. In the second list map 5 is alone as well and loses its mark, and map 6 gets one as
// the last of the list.
TEST(ConfigData, ASingleMapOpensItsWorldOnlyAtTheEndsOfTheList) {
    EXPECT_THAT(firstMapsOf({1, 1, 1, 2, 3, 3}), ElementsAre(1, 5));
    EXPECT_THAT(firstMapsOf({1, 1, 1, 2, 3, 4}), ElementsAre(1, 6));
}

// Loads the real data file afresh for each test, so it must lie beside the test program.
class ShippedTables : public testing::Test {
protected:
    ShippedTables() { config.load(engine::Resources::besideProgram().read(kConfigDataPath)); }

    // An id of 0 means that nothing is referred to, and it passes.
    template <class Row>
    static void expectRow(const Table<Row>& table, Int id) {
        EXPECT_TRUE(id == 0 || table.contains(id)) << table.name() << " lacks " << id;
    }

    ConfigData config;
};

TEST_F(ShippedTables, HoldEveryItemThatIsNamedElsewhere) {
    for (const Int id : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 18, 23, 31, 32, 33, 51, 52, 53, 54, 61, 62, 63}) {
        expectRow(config.cfg_item, id);
    }
    // The two shops are static members and do not come from the file, so their ids could drift
    // away from it.
    for (const auto& [id, cost] : ConfigData::cfg_honor_shop) expectRow(config.cfg_item, id);
    for (const ClubShopRow& good : ConfigData::cfg_club_shop) expectRow(config.cfg_item, good.itemid);
    for (const auto& [level, vip] : config.cfg_vip) expectRow(config.cfg_item, vip.boxid);
    for (const auto& [id, gem] : config.cfg_gem) {
        for (const Int named : {id, gem.needid, gem.downto}) expectRow(config.cfg_item, named);
    }
    for (const auto& [tid, floor] : config.cfg_tower) {
        for (const Int reward : {floor.item1, floor.item2, floor.item3}) expectRow(config.cfg_item, reward);
    }
    // Several screens build an icon's path from the id.
    for (const auto& [id, item] : config.cfg_item) EXPECT_EQ(item.imgs, id);
}

TEST_F(ShippedTables, SkillsLeadToTheirRunesBuffsAndProperties) {
    for (const auto& [sid, skill] : config.cfg_skill) {
        expectRow(config.cfg_buff, skill.buffid);
        for (const auto& [id, value] : PropTable::parse(skill.seniorvalue)) expectRow(config.cfg_equip_prop, id);
        // Skills from 1000 upwards must also exist as an item with the same id.
        if (sid >= 1000) expectRow(config.cfg_item, sid);
    }
    for (const auto& [tid, floor] : config.cfg_tower) {
        for (const Int sid : splitWholes(floor.skill)) expectRow(config.cfg_skill, sid);
    }
    for (const Int passive : {103, 110, 208, 210, 310}) {
        const PropTable plain = skillProps(config, {passive});
        // The check must end the test, because the first entry of an empty table may not be read.
        ASSERT_FALSE(plain.empty()) << passive;
        const auto [property, value] = *plain.begin();
        // The grade is appended as a last digit, so 103 at grade 5 is 1035, and it must give more
        // than the plain skill.
        EXPECT_GT(skillProps(config, {passive * 10 + 5})[property], value) << passive;
    }
}

TEST_F(ShippedTables, HaveTheShapeThatScreensWalk) {
    // The highest id equals the number of rows, which holds for ids that run from 1 without a gap.
    // Tasks do the same from 100001.
    EXPECT_EQ(config.cfg_map.highestId(), config.cfg_map.size());
    EXPECT_EQ(config.cfg_task.highestId(), 100000 + config.cfg_task.size());
    for (const auto& [mid, map] : config.cfg_map) expectRow(config.cfg_war, map.wid);
    for (Int level = 2; level <= config.maxulv; ++level) {
        // Each level starts at the experience where the one before it ends.
        EXPECT_EQ(config.cfg_userlv.at(level).allexp, config.cfg_userlv.at(level - 1).maxexp);
    }
    for (const Int slot : kSlots) EXPECT_EQ(config.cfg_enchant.at(slot).size(), 3) << slot;

    std::map<Int, Int> skillsByAcademyLevel;
    for (const auto& [sid, skill] : config.cfg_club_skill) ++skillsByAcademyLevel[skill.needcslv];
    // A level without skills reads as 0 here and fails the comparison.
    for (const auto& [level, capital] : ConfigData::cfg_club_schoolUp) EXPECT_EQ(skillsByAcademyLevel[level], 2);
}

}  // namespace
}  // namespace game
