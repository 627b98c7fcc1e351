/*
 * Builds the game's tables from one JSON text and answers lookups in them. `load` parses the text,
 * `read` fills a fresh `ConfigData` and derives the values that need complete tables, and only
 * then is the finished object assigned. An exception on the way therefore leaves the current
 * tables as they were.
 */
#include "Model/ConfigData.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "base/Value.h"

namespace game {
namespace {

template <class Row>
std::vector<Row> rowsOf(const Value& file, const char* member) {
    const Value& rows = file[member];
    if (!rows.isList() && !rows.isObject()) throw std::runtime_error(fmt::format("The game data lacks {}", member));
    return rows.records<Row>();
}

template <class Row>
void fill(Table<Row>& table, const Value& file, Int Row::*key) {
    // The table's own name selects the JSON member, and it can differ from the field's name:
    // `cfg_userlv` is read from "cfg_exp".
    for (Row& row : rowsOf<Row>(file, table.name())) {
        const Int id = row.*key;
        table.put(id, std::move(row));
    }
}

/// A world of a single map has no first map, unless it stands at either end of the list.
bool isFirst(const Table<MapRow>& maps, Int mid) {
    const auto worldOf = [&](Int id) { return maps.orBlank(id).wid; };
    if (mid == 1) return true;
    // With the worlds 1, 1, 2, 3, 3 for maps 1 to 5, maps 1 and 4 are first; map 3 is alone in its
    // world and is not. Taking the size as the last id presumes ids that run from 1 without gaps.
    return worldOf(mid - 1) != worldOf(mid) && (mid == maps.size() || worldOf(mid + 1) == worldOf(mid));
}

void markFirstMaps(Table<MapRow>& maps) {
    for (const auto& [mid, row] : maps) {
        // Only the flag changes in the copy. `isFirst` compares worlds, so maps already marked do
        // not influence the later ones.
        MapRow marked = row;
        marked.isFirst = isFirst(maps, mid);
        maps.put(mid, std::move(marked));
    }
}

ConfigData read(const Value& file) {
    ConfigData data;
    fill(data.cfg_equip, file, &EquipRow::eid);
    fill(data.cfg_skill, file, &SkillRow::sid);
    fill(data.cfg_map, file, &MapRow::mid);
    fill(data.cfg_userlv, file, &LevelRow::lv);
    fill(data.cfg_vip, file, &VipRow::vip);
    fill(data.cfg_chenghao, file, &TitleRow::chid);
    fill(data.cfg_tower, file, &TowerRow::tid);
    fill(data.cfg_item, file, &ItemRow::itemid);
    fill(data.cfg_gem, file, &GemRow::itemid);
    fill(data.cfg_club_skill, file, &ClubSkillRow::sid);
    fill(data.cfg_gboss, file, &GuardianRow::mid);
    fill(data.cfg_war, file, &WorldRow::wid);
    fill(data.cfg_element, file, &ElementRow::eid);
    fill(data.cfg_buff, file, &BuffRow::bid);
    fill(data.cfg_task, file, &TaskRow::tid);
    fill(data.cfg_equip_prop, file, &PropertyRow::nid);
    // These rows have a range instead of an id, so they stay a plain list in file order.
    data.cfg_buy_coin = rowsOf<BuyCoinRow>(file, "cfg_buy_coin");
    for (const EnchantRow& row : rowsOf<EnchantRow>(file, "cfg_enchant")) {
        // The first row of a slot creates that slot's table; later rows find it and are added to
        // it.
        data.cfg_enchant.try_emplace(row.etype, "cfg_enchant").first->second.put(row.type, row);
    }

    // Must follow the filling of `cfg_map`, since a map is judged by its neighbours.
    markFirstMaps(data.cfg_map);
    // A highest level of 100 leaves the default of 120, while 150 replaces it.
    data.maxulv = std::max(data.maxulv, data.cfg_userlv.highestId());
    data.cfg_vip_max = std::max(data.cfg_vip_max, data.cfg_vip.highestId());
    data.cfgInited = true;
    return data;
}

}  // namespace

void ConfigData::load(std::string_view json) {
    *this = read(Value::parse(json));
}

const EnchantRow& ConfigData::enchantment(Int etype, Int encp) const {
    // Static, so that the returned reference outlives the call when the slot is unknown.
    static const EnchantRow kBlank;
    const auto slot = cfg_enchant.find(etype);
    return slot == cfg_enchant.end() ? kBlank : slot->second.orBlank(encp);
}

const BuyCoinRow* ConfigData::buyCoinTier(Int purchase) const {
    for (const BuyCoinRow& tier : cfg_buy_coin) {
        // Both ends are inclusive, and the first matching tier wins. The pointer leads into the
        // table, so it must not be kept across another `load`.
        if (tier.min <= purchase && purchase <= tier.max) return &tier;
    }
    return nullptr;
}

}  // namespace game
