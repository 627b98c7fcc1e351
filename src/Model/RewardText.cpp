/*
 * Turns a granted stack into the text and colour of its toast. rewardNotice picks the colour and
 * leaves the wording to rewardText, except for an artifact, which it words itself through
 * pieceText so that qualityWord replaces the star's name.
 */
#include "Model/RewardText.h"

#include <fmt/core.h>

#include "Model/Colors.h"
#include "Model/ConfigData.h"
#include "Model/Formulas.h"
#include "Model/ItemStack.h"
#include "Model/Quality.h"

namespace game {
namespace {

std::string pieceText(const EquipRecord& piece, std::string_view quality) {
    return fmt::format("Besitz: Lv.{} {} {}", levelDownToStep(piece.lv), quality,
                       ConfigData::cfg_equip_etype2[piece.etype]);
}

}  // namespace

std::string qualityWord(const EquipRecord& piece) {
    if (piece.advp <= 0) return starToText(piece.star);
    return piece.advp > kDoubleArtifact ? "Doppelattribute-Artefakt" : "Artefakt";
}

std::string rewardText(const ConfigData& config, const ItemStack& stack) {
    if (stack.equip) return pieceText(*stack.equip, starToText(stack.equip->star));
    const ItemRow* item = config.cfg_item.find(stack.itemid);
    // A stack that counts as equipment but carries no piece gets no text either, even when
    // cfg_item knows its id.
    if (!item || stack.isEquipment()) return {};
    return fmt::format("Du erhälst: {}*{}", item->name, stack.count);
}

RewardNotice rewardNotice(const ConfigData& config, const ItemStack& stack) {
    if (!stack.equip) return {rewardText(config, stack), UICommon::Green};
    const EquipRecord& piece = *stack.equip;
    if (piece.advp <= 0) return {rewardText(config, stack), starToColor(piece.star)};
    return {pieceText(piece, qualityWord(piece)), starToColor(kQualityArtifact)};
}

}  // namespace game
