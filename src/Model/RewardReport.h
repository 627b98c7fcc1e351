#pragma once

#include "Model/Colors.h"
#include "Model/FightRecord.h"
#include "Model/Quality.h"
#include "engine/TextRun.h"

namespace game {

struct ConfigData;

// The violet of gold and the blue of essence, lightened for the reports that stand on a dark ground.
inline constexpr engine::Color kGoldOnDark{194, 138, 255};
inline constexpr engine::Color kEssenceOnDark{96, 168, 255};

/// A quality's colour, with a lighter grey for the lowest.
engine::Color qualityOnDark(Int quality);

/// What differs between the places that list drops and chests. The formats take the amount.
struct RewardWording {
    engine::Color plain = UICommon::White;
    const char* keptPrefix = "Du erhälst: ";
    const char* soldSeparator = ",";
    const char* soldGold = "Du erhälst: Gold*{}.";
    const char* soldEssence = "Du erhälst: Essenz*{}";
    engine::Color gold = kGoldOnDark;
    engine::Color essence = kEssenceOnDark;  ///< Also of items.
    engine::Color chestContent = UICommon::GreenE;
    engine::Color (*qualityColor)(Int quality) = qualityOnDark;
};

/// Whether a stack of a fight's loot is shown and credited.
bool isKnownLoot(const ConfigData& tables, const ItemStack& stack);

/// Writes a report of rewards run by run. It credits nothing.
class RewardReport {
public:
    explicit RewardReport(const ConfigData& tables, const RewardWording& wording = {})
        : tables_(tables), wording_(wording) {}

    RewardReport& add(std::string text) { return add(std::move(text), wording_.plain); }
    RewardReport& add(std::string text, engine::Color color);
    /// Writes the amount into the format, or nothing when it is 0.
    RewardReport& addUnlessZero(const char* format, Int amount, engine::Color color);

    RewardReport& addDrops(const std::vector<EquipDrop>& drops);
    RewardReport& addItems(const std::vector<ItemStack>& items);
    /// Nothing when none was found. Throws for an id that is no chest.
    RewardReport& addChest(const ChestFind& chest);
    /// One line for several chests of a kind whose keys were missing.
    RewardReport& addLockedChests(Int box, Int count);

    const engine::TextRuns& runs() const { return runs_; }

private:
    void addSale(const EquipDrop& drop);
    RewardReport& addMissingKey(const ChestFind& chest);

    const ConfigData& tables_;
    RewardWording wording_;
    engine::TextRuns runs_;
};

}  // namespace game
