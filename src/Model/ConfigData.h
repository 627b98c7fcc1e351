#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Model/BuiltInTables.h"
#include "Model/ConfigRows.h"
#include "Model/Table.h"

namespace game {

inline constexpr std::string_view kConfigDataPath = "src/cfg/cfg.json";

/// The game's tables. Those of the data file are empty until it has been loaded, and stay as they are from then on.
struct ConfigData : BuiltInTables {
    /// Replaces every table. Throws and changes nothing when the text is not JSON or lacks a table.
    void load(std::string_view json);

    /// Empty for an unknown item.
    const std::string& itemName(Int itemid) const { return cfg_item.orBlank(itemid).name; }
    /// The enchantment of that property on that slot, or a blank row.
    const EnchantRow& enchantment(Int etype, Int encp) const;
    /// The tier of the day's gold purchase with that number; null when there is none.
    const BuyCoinRow* buyCoinTier(Int purchase) const;

    bool cfgInited = false;
    Int cfg_vip_max = 0;
    Int maxulv = 120;  ///< The level table can only raise it.

    Table<EquipRow> cfg_equip{"cfg_equip"};
    Table<SkillRow> cfg_skill{"cfg_skill"};
    Table<MapRow> cfg_map{"cfg_map"};
    Table<LevelRow> cfg_userlv{"cfg_exp"};
    Table<VipRow> cfg_vip{"cfg_vip"};
    Table<TitleRow> cfg_chenghao{"cfg_chenghao"};
    Table<TowerRow> cfg_tower{"cfg_tower"};
    std::vector<BuyCoinRow> cfg_buy_coin;
    Table<ItemRow> cfg_item{"cfg_item"};
    Table<GemRow> cfg_gem{"cfg_gem"};
    Table<ClubSkillRow> cfg_club_skill{"cfg_club_skill"};
    Table<GuardianRow> cfg_gboss{"cfg_gboss"};
    Table<WorldRow> cfg_war{"cfg_war"};
    Table<ElementRow> cfg_element{"cfg_element"};
    Table<BuffRow> cfg_buff{"cfg_buff"};
    std::map<Int, Table<EnchantRow>> cfg_enchant;  ///< By slot, then by property.
    Table<TaskRow> cfg_task{"cfg_task"};
    Table<PropertyRow> cfg_equip_prop{"cfg_propname"};
};

}  // namespace game
