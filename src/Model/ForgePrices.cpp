/*
 * Prices the work on equipment from fixed rates, scaled by the level of the piece or of its
 * template. The rules for level steps and discounts live in Formulas, so a change there moves
 * these prices too.
 */
#include "Model/ForgePrices.h"

#include <algorithm>

#include "Model/Artifacts.h"
#include "Model/ConfigData.h"
#include "Model/Formulas.h"

namespace game {
namespace {

constexpr double kGoldPerEssence = 2000;

/// By enchantment level; the gold is for each level of the piece.
constexpr FixedTable<double, kEnchantLevels> kEnchantGold{{{1, 10000}, {2, 15000}, {3, 20000}, {4, 30000}}};
constexpr FixedTable<double, kEnchantLevels> kEnchantDust{{{1, 0}, {2, 5}, {3, 25}, {4, 100}}};
constexpr double kSaleFactor = 0.5;

constexpr Int kRerollBaseGold = 2500;
constexpr Int kRerollGoldPerLevel = 500;

constexpr double kDevourGoldFactor = 100;

struct TransferRate {
    double base;
    double growth;
};
constexpr TransferRate kSingleTransfer{10000, 100};
constexpr TransferRate kDoubleTransfer{80000, 140};

constexpr double kDrillGoldPerLevel = 1000;

double squared(Int number) {
    return static_cast<double>(number) * static_cast<double>(number);
}

}  // namespace

// The bonus lowers the gold alone; the essence stays at its full amount. For 10 essence without a
// bonus the gold is 20000.
StrengthenStep nextStrengthening(const ConfigData& config, const EquipRecord& piece, double bonus) {
    const EquipUpInfo info =
        getEquipUpInfo(piece.star, piece.uplv, config.cfg_equip.orBlank(piece.ceid).lv, piece.etype);
    return {discounted(static_cast<double>(info.essence) * kGoldPerEssence, bonus), info.essence, info.gainPercent};
}

// On sale, level 3 on a piece of level 40 costs 0.5 * 20000 * 40 = 400000 gold and 12 dust, as
// 12.5 is rounded down.
EnchantPrice enchantPrice(const EquipRecord& piece, Int enclv, bool onSale) {
    const double factor = onSale ? kSaleFactor : 1;
    return {floorOf(factor * kEnchantGold[enclv] * static_cast<double>(piece.lv)),
            floorOf(factor * kEnchantDust[enclv])};
}

// The step may be 0 here, so templates below level 5 cost the base alone; level 43 costs 2500 +
// 500 * 40 = 22500.
Int rerollGold(const ConfigData& config, const EquipRecord& piece) {
    return kRerollBaseGold + kRerollGoldPerLevel * levelDownToStep(config.cfg_equip.orBlank(piece.ceid).lv);
}

Int devourGold(const ConfigData& config, const EquipRecord& artifact, const std::vector<EquipRecord>& prey) {
    const auto experience = static_cast<double>(devourExperience(prey));
    return floorOf(experience * kDevourGoldFactor * squared(levelStep(config, artifact)));
}

// Only a rise in level step adds to the base. A single transfer from step 40 to 50 with `advlv` 3
// costs 10000 + 100 * (2500 - 1600) * 9 = 820000 before the bonus.
Int transferGold(const ConfigData& config, const EquipRecord& source, const EquipRecord& target, double bonus) {
    const TransferRate rate = source.isAdv2Equip() ? kDoubleTransfer : kSingleTransfer;
    const double rise = std::max(squared(levelStep(config, target)) - squared(levelStep(config, source)), 0.0);
    return discounted(rate.base + rate.growth * rise * squared(source.advlv), bonus);
}

// One socket asks for the first drill, two for the next id, until the last drill serves for the
// rest.
ItemStack drillPrice(const EquipRecord& piece) {
    if (piece.sock <= 0) return {kItemGold, floorOf(static_cast<double>(piece.lv) * kDrillGoldPerLevel)};
    return {std::min(kItemFirstDrill + piece.sock - 1, kItemLastDrill), 1};
}

}  // namespace game
