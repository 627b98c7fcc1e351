/*
 * Builds table data for the model's tests. dataFileWith completes a partial file, and smallTables
 * loads a fixed one through the same ConfigData::load that reads the shipped file, so the tests
 * also get the derived values.
 */
#include "tests/Model/SmallTables.h"

namespace game {

// Loading fails over a missing table, so a table that becomes required must be added to this list,
// or the tests that use it can no longer load their data.
Value dataFileWith(std::string_view tables) {
    Value file = Value::parse(tables);
    for (const char* table : {"cfg_equip", "cfg_skill", "cfg_map", "cfg_exp", "cfg_vip", "cfg_chenghao", "cfg_tower",
                              "cfg_buy_coin", "cfg_item", "cfg_gem", "cfg_club_skill", "cfg_gboss", "cfg_war",
                              "cfg_element", "cfg_buff", "cfg_enchant", "cfg_task", "cfg_propname"}) {
        // Tables that the caller gave are left as they are.
        if (file[table].absent()) file.set(table, Value::list());
    }
    return file;
}

ConfigData smallTables() {
    // The expectations of several tests are worked out from these rows, so changing a number moves
    // them. The gaps matter as well: skill 103 points to buff 99, which has no row, and property
    // 50 has a type that is left out of texts. Level 10 spans 1000 to 1400 experience, which makes
    // 1100 a quarter of the way.
    constexpr std::string_view kTables = R"({
        "cfg_propname": [{"nid": 1, "name": "STR", "ntype": 1}, {"nid": 2, "name": "BEW", "ntype": 1},
                         {"nid": 14, "name": "Schaden", "ntype": 2, "nvalue": 400},
                         {"nid": 46, "name": "Durchschlag", "ntype": 1, "nvalue": 8},
                         {"nid": 50, "name": "Seltsam", "ntype": 3}],
        "cfg_equip": [{"eid": 1001, "ename": "Dolch", "lv": 3}, {"eid": 1002, "ename": "Axt", "lv": 37}],
        "cfg_gem": [{"itemid": 205, "name": "Smaragd", "type": 2, "value": 40}],
        "cfg_enchant": [{"etype": 1, "type": 14, "des": "Wucht", "value": "50|100|250|400"}],
        "cfg_item": [{"itemid": 3}, {"itemid": 71, "type": 4}],
        "cfg_exp": [{"lv": 10, "allexp": 1000, "maxexp": 1400}],
        "cfg_chenghao": [{"chid": 1, "name": "Held", "type": 4}],
        "cfg_club_skill": [{"sid": 702, "svalue": 1000}],
        "cfg_skill": [{"sid": 208, "buffid": 8}, {"sid": 2083, "buffid": 8}, {"sid": 1101, "buffid": 8},
                      {"sid": 103, "buffid": 99}, {"sid": 401, "seniorvalue": "41|500"}],
        "cfg_buff": [{"bid": 8, "bvalue": "3,1000", "bvalue1": "700,1", "bvalue3": "3,2000"}],
        "cfg_element": [{"eid": 10002, "svalue": "10|1,10|6,11|12,16|500"}, {"eid": 40001, "svalue": "39|1000"}]
    })";
    ConfigData config;
    config.load(dataFileWith(kTables).dump());
    return config;
}

}  // namespace game
