#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "base/Numbers.h"

namespace game {

/// A constant table. Iteration gives (id, value) in the order written; an unknown id reads as 0 or "".
template <class Content, std::size_t Size>
struct FixedTable {
    struct Entry {
        Int id;
        Content value;
    };
    Entry entries[Size];

    constexpr Content operator[](Int id) const {
        for (const Entry& entry : entries) {
            if (entry.id == id) return entry.value;
        }
        return {};
    }
    constexpr const Entry* begin() const { return entries; }
    constexpr const Entry* end() const { return entries + Size; }
};

struct GemPack {
    double price = 0;
    Int gems = 0;
};

/// The month card first, then five gem packs.
using PriceTable = std::array<GemPack, 6>;

struct ClubShopRow {
    Int dkp = 0;  ///< The cost in contribution points.
    Int itemid = 0;
    Int num = 0;
    Int type = 0;
};

/// The part of `ConfigData` that is written into the client.
struct BuiltInTables {
    // clang-format off
    /// Slot names for labels.
    static constexpr FixedTable<std::string_view, 10> cfg_equip_etype{{
        {1, "Haupt-H"}, {2, "Handwaffe"}, {3, "Steuer"}, {5, "Kasten"}, {6, "Gürtel"},
        {7, "Beinlinge"}, {8, "Stiefel"}, {10, "Handschu."}, {12, "Amulett"}, {14, "Ring"}}};
    /// Slot names for the toasts that announce a piece.
    static constexpr FixedTable<std::string_view, 10> cfg_equip_etype2{{
        {1, "Waffe"}, {2, "Nebenhand"}, {3, "Steuer"}, {5, "Kasten"}, {6, "Gürtel"},
        {7, "Beinlinge"}, {8, "Stiefel"}, {10, "Handschu."}, {12, "Amulett"}, {14, "Ring"}}};

    static constexpr FixedTable<std::string_view, 3> cfg_jobs{{{1, "Krieger"}, {2, "Jäger"}, {3, "Magier"}}};
    static constexpr FixedTable<std::string_view, 6> cfg_senior{{
        {4, "Berserker"}, {5, "Paladin"}, {6, "Tiermeister"}, {7, "Ranger"}, {8, "Arkanist"}, {9, "Beschwörer"}}};
    /// By skill grade, a name for `UICommon::colorByName`.
    static constexpr FixedTable<std::string_view, 5> cfg_skillUpgrade_color{{
        {1, "Green"}, {2, "Blue"}, {3, "Purple"}, {4, "Gold"}, {5, "Red"}}};

    static constexpr PriceTable cfg_ug_price{{{15, 300}, {100, 2000}, {50, 1000}, {20, 400}, {10, 200}, {2, 40}}};
    static constexpr PriceTable cfg_ug_price_degp = cfg_ug_price;
    static constexpr PriceTable cfg_ug_price_deios{{
        {14.99, 300}, {99.99, 2050}, {49.99, 1020}, {19.99, 400}, {9.99, 200}, {1.99, 40}}};

    /// The experience that fills a club level; 0 at level 0 and at the top level.
    static constexpr FixedTable<Int, 10> cfg_club_lv{{
        {1, 3000}, {2, 10000}, {3, 25000}, {4, 64000}, {5, 155000},
        {6, 338000}, {7, 665000}, {8, 1200000}, {9, 2019000}, {10, 0}}};
    /// The capital that an academy level costs.
    static constexpr FixedTable<Int, 20> cfg_club_schoolUp{{
        {1, 500}, {2, 900}, {3, 1400}, {4, 2000}, {5, 2700}, {6, 3500}, {7, 4400}, {8, 5400}, {9, 6500}, {10, 7700},
        {11, 9000}, {12, 10400}, {13, 11900}, {14, 13500}, {15, 15200},
        {16, 17000}, {17, 18900}, {18, 20900}, {19, 23000}, {20, 25200}}};
    /// The club level that an academy level needs.
    static constexpr FixedTable<Int, 20> cfg_club_schoolLv{{
        {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 3}, {7, 4}, {8, 4}, {9, 5}, {10, 5},
        {11, 6}, {12, 6}, {13, 7}, {14, 7}, {15, 8}, {16, 8}, {17, 9}, {18, 9}, {19, 10}, {20, 10}}};
    static constexpr std::array<ClubShopRow, 6> cfg_club_shop{{
        {500, 12, 8, 1}, {500, 11, 1, 2}, {500, 41, 6, 3}, {500, 42, 2, 4}, {500, 21, 12, 5}, {500, 22, 4, 6}}};

    /// The honor that an item costs.
    static constexpr FixedTable<Int, 7> cfg_honor_shop{{
        {4, 200}, {11, 300}, {12, 30}, {13, 300}, {41, 50}, {42, 150}, {43, 400}}};
    static constexpr FixedTable<std::string_view, 4> cfg_influence_name{{
        {0, "Unbeschäftigt"}, {1001, "Reich im Osten"}, {1002, "Bund"}, {1003, "Rat"}}};
    // clang-format on
};

}  // namespace game
