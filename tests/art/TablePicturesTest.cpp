/*
 * Parses the config tables, asks the resources for the picture each row refers to, and expects the
 * list of missing ones to be empty. The lookups check nothing by themselves: their results are
 * dropped, and the last line relies on the resources remembering what they did not find.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "Model/ConfigData.h"
#include "base/Value.h"
#include "engine/Resources.h"

namespace game {
namespace {

TEST(TablePictures, EveryPictureThatTheTablesPointToIsBuilt) {
    constexpr Int kRuneItemType = 3, kFirstGradedSkill = 1000, kFirstLeagueMonster = 10000;
    engine::Resources resources = engine::Resources::besideProgram();
    const Value tables = Value::parse(resources.read(kConfigDataPath));
    // An empty column fails the test, since a loop over no rows would pass without looking for a
    // single picture.
    const auto column = [&](const char* table, const char* field) {
        std::vector<Int> numbers;
        for (const Value& row : tables[table].elements()) numbers.push_back(row[field].whole());
        EXPECT_FALSE(numbers.empty()) << table;
        return numbers;
    };

    for (const Value& item : tables["cfg_item"].elements()) {
        const std::string id = item["itemid"].text();
        // A rune's picture comes from the first and fourth characters of its id: "3105" leads to
        // 1305.png. An id shorter than four characters makes at() throw.
        resources.find(item["type"].whole() == kRuneItemType ? fmt::format("res/skill/1{}0{}.png", id.at(0), id.at(3))
                                                             : fmt::format("res/item/{}.png", item["imgs"].whole()));
    }
    for (const Int picture : column("cfg_equip", "picindex")) resources.find(fmt::format("res/equip/{}.png", picture));
    for (const Int id : column("cfg_skill", "sid")) {
        // Ids from 1000 on lose their last digit, so 12345 looks for 1234.png while 999 stays as
        // it is.
        resources.find(fmt::format("res/skill/{}.png", id < kFirstGradedSkill ? id : id / 10));
    }
    for (const char* table : {"cfg_gboss", "cfg_tower"}) {
        for (const Int picture : column(table, "picindex")) resources.find(fmt::format("res/monster/{}.png", picture));
    }
    for (const Int map : column("cfg_map", "mid")) {
        resources.find(fmt::format("res/map/map_{:03}.jpg", map));
        resources.find(fmt::format("res/monster/{}.png", kFirstLeagueMonster + map));
    }

    EXPECT_THAT(resources.missing(), testing::IsEmpty());
}

}  // namespace
}  // namespace game
