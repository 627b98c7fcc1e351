/*
 * Checks how a shop offer's number is unpacked into goods, amount, currency and price, and how the
 * price of refreshing a shop climbs in steps.
 */
#include <gtest/gtest.h>

#include "Model/ConfigData.h"
#include "Model/ShopGoods.h"

namespace game {
namespace {

// The quote marks set off the last four digits from the goods. Equipment keeps its whole
// four-digit id, while for items the last digit is the amount, so 105 is five of item 10, and 100
// is ten of it because 0 stands for ten. The scheme matters too: 3013'6233 costs 40 in scheme 1
// and 45 in scheme 0. Goods without a known price still decode, with an empty price rather than 0.
TEST(ShopGoods, APackedIdTellsWhatItIsAndWhatItCosts) {
    ConfigData tables;
    tables.cfg_equip.put(3013, {.eid = 3013, .lv = 60});
    const struct {
        Int id, scheme, ceid, num, buytype;
        std::optional<Int> price;
        bool senior;
    } cases[] = {
        {3013'6233, 1, 3013, 1, 2, 40, true},     {3013'6133, 1, 3013, 1, 2, 45, true},
        {3013'6233, 0, 3013, 1, 2, 45, false},    {3013'1513, 1, 3013, 1, 1, 90000, false},
        {3013'1512, 0, 3013, 1, 1, 30000, false}, {3013'9514, 1, 3013, 1, 1, 1, false},
        {105'2521, 1, 10, 5, 2, 75, false},       {100'2021, 1, 10, 10, 2, 300, false},
        {41'8924, 1, 4, 1, 2, 24, true},          {41'1014, 0, 4, 1, 1, 288, false},
        {121'1021, 1, 12, 1, 2, {}, false},       {9999'1013, 1, 9999, 1, 1, {}, false},
    };
    for (const auto& expected : cases) {
        const ShopGoodInfo good = ShopGoodInfo::decode(tables, expected.id, expected.scheme);
        EXPECT_EQ(std::tie(good.ceid, good.num, good.buytype, good.price, good.senior),
                  std::tie(expected.ceid, expected.num, expected.buytype, expected.price, expected.senior))
            << expected.id << " in scheme " << expected.scheme;
    }
}

// The numbers sit on both sides of each step: gem prices change at refreshes 2, 4, 7 and 11. Honor
// prices change at 2, 4 and 7 and then stay at 150.
TEST(ShopGoods, RefreshesGrowDearer) {
    std::vector<Int> gems;
    std::vector<Int> honor;
    for (const Int number : {1, 2, 3, 4, 6, 7, 10, 11, 99}) {
        gems.push_back(resetUg(number, false));
        honor.push_back(honorResetPrice(number));
    }
    EXPECT_EQ(gems, (std::vector<Int>{50, 100, 100, 200, 200, 350, 350, 500, 500}));
    EXPECT_EQ(honor, (std::vector<Int>{10, 30, 30, 80, 80, 150, 150, 150, 150}));
}

}  // namespace
}  // namespace game
