/*
 * Turns drops, items and chests into coloured text runs that pile up in one report. The public
 * methods append and return the report itself, so calls chain and their order is the order of the
 * text. Colours and phrases come from the wording, which the report copies; the tables are held by
 * reference and must outlive it.
 */
#include "Model/RewardReport.h"

#include <fmt/core.h>

#include "Model/ConfigData.h"
#include "Model/EquipText.h"

namespace game {

engine::Color qualityOnDark(Int quality) {
    return quality == kQualityWhite ? UICommon::WhiteE : starToColor(quality);
}

bool isKnownLoot(const ConfigData& tables, const ItemStack& stack) {
    // The table check comes last and keeps ids without an item row out of the report.
    return stack.itemid > 0 && stack.count > 0 && tables.cfg_item.contains(stack.itemid);
}

RewardReport& RewardReport::add(std::string text, engine::Color color) {
    runs_.push_back({.text = std::move(text), .color = color});
    return *this;
}

RewardReport& RewardReport::addUnlessZero(const char* format, Int amount, engine::Color color) {
    // The format is known only at run time, so a malformed one throws here instead of failing to
    // compile. A negative amount is written.
    return amount == 0 ? *this : add(fmt::format(fmt::runtime(format), amount), color);
}

RewardReport& RewardReport::addDrops(const std::vector<EquipDrop>& drops) {
    for (const EquipDrop& drop : drops) {
        // A drop without a kept piece was sold, and kept must not be dereferenced for it.
        if (!drop.kept) {
            addSale(drop);
            continue;
        }
        add(wording_.keptPrefix);
        // The colour follows the piece's own star, while a sale uses the quality stated in the
        // drop.
        add("[" + getEquipName(tables_, *drop.kept) + "]", wording_.qualityColor(drop.kept->star)).add("\n");
    }
    return *this;
}

void RewardReport::addSale(const EquipDrop& drop) {
    add("Verkaufen ").add(starToText(drop.quality) + " Ausrüstung", wording_.qualityColor(drop.quality));
    // The gold is formatted directly, so it is written even when it is 0.
    add(wording_.soldSeparator).add(fmt::format(fmt::runtime(wording_.soldGold), drop.gold), wording_.gold);
    add(wording_.soldSeparator);
    if (drop.essence != 0) addUnlessZero(wording_.soldEssence, drop.essence, wording_.essence).add("\n");
}

RewardReport& RewardReport::addItems(const std::vector<ItemStack>& items) {
    for (const ItemStack& stack : items) {
        // A skipped stack leaves no trace, not even an empty line.
        if (!isKnownLoot(tables_, stack)) continue;
        add(fmt::format("Du erhälst: {}*{}\n", tables_.itemName(stack.itemid), stack.count), wording_.essence);
    }
    return *this;
}

RewardReport& RewardReport::addChest(const ChestFind& chest) {
    if (!chest.found()) return *this;
    // One colour serves both the chest and its key, as the key is shown in the chest's quality.
    const engine::Color color = wording_.qualityColor(chest.quality());
    add("Entdeckt: ").add(tables_.itemName(chest.box), color);
    // The opening "Entdeckt: " and the chest's name are already written; the missing-key text
    // completes that sentence and ends the line.
    if (!chest.opened()) return addMissingKey(chest);
    add(" Verwend. ").add(tables_.itemName(chest.key()), color).add(" Du hast: ");
    return add(fmt::format("{}*{}\n", tables_.itemName(chest.boxitem), chest.boxcount), wording_.chestContent);
}

RewardReport& RewardReport::addLockedChests(Int box, Int count) {
    // Only the box is set, since its quality and key are all that is asked of this find.
    const ChestFind chest{.box = box};
    add("Entdeckt: ").add(fmt::format("{}*{}", tables_.itemName(box), count), wording_.qualityColor(chest.quality()));
    return addMissingKey(chest);
}

// Continues a sentence, so the caller must have written the chest's name just before.
RewardReport& RewardReport::addMissingKey(const ChestFind& chest) {
    add(", aber nicht ").add(tables_.itemName(chest.key()), wording_.qualityColor(chest.quality()));
    return add(" zur Hand. Sei nächstes Mal vorbereitet.\n");
}

}  // namespace game
