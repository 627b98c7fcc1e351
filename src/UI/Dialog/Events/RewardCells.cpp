/*
 * Turns a list of rewards into cells of picture and caption. The functions exported here take one
 * of two routes: cellsOf makes a cell for each reward in the given order and leaves rewards with
 * an equipment preview to a function passed in, while cellsWithParcel folds the qualifying pieces
 * into a single leading cell and sends the rest through cellsOf. No state is kept between calls.
 */
#include "UI/Dialog/Events/RewardCells.h"

#include <algorithm>

#include "Model/ConfigData.h"
#include "Model/Formulas.h"
#include "Model/Quality.h"
#include "UI/Common/Slots.h"
#include "UI/Dialog/Events/EventWidgets.h"

namespace game {
namespace {

constexpr const char* kGiftBox = "res/item/gift1.png";
constexpr const char* kPurpleChest = "res/item/gift2.png";
constexpr const char* kGoldenChest = "res/item/gift3.png";

using PieceCell = RewardCell (*)(const ConfigData&, const EquipPreview&);

// The quality word comes from the caller, so that an artifact can be called by another name than
// its star count would give.
RewardCell pieceCalled(const ConfigData& tables, const EquipPreview& piece, std::string_view quality, bool glows) {
    const EquipRow& row = tables.cfg_equip.orBlank(piece.eid);
    return {fmt::format("res/equip/{}.png", row.picindex),
            fmt::format("Lv.{} {} {}", levelDownToStep(row.lv), quality, ConfigData::cfg_equip_etype2[row.etype]),
            glows};
}

RewardCell plainPiece(const ConfigData& tables, const EquipPreview& piece) {
    return pieceCalled(tables, piece, starToText(piece.pcount), false);
}

RewardCell pieceOrArtifact(const ConfigData& tables, const EquipPreview& piece) {
    return piece.advp > 0 ? pieceCalled(tables, piece, "Artefakt", true) : plainPiece(tables, piece);
}

// The preview alone decides the branch: when it is set, `pieceCell` makes the whole cell and the
// item id is not consulted.
RewardCells cellsOf(const ConfigData& tables, const std::vector<ItemStack>& rewards, PieceCell pieceCell) {
    RewardCells cells;
    for (const ItemStack& reward : rewards) {
        cells.push_back(reward.preview ? pieceCell(tables, *reward.preview)
                                       : RewardCell{itemIcon(tables, reward.itemid), rewardCaption(tables, reward)});
    }
    return cells;
}

/// Which pieces go into the parcel, and its pictures by the first one's quality.
struct Parcel {
    bool onlySets;
    const char* blue;
    const char* purple;
    const char* other;
};

// Takes the rewards by value because it erases from them; the caller's list stays whole. The first
// packed piece speaks for the entire parcel: a blue piece followed by a purple one gives the blue
// picture with the blue piece's level.
RewardCells cellsWithParcel(const ConfigData& tables, std::vector<ItemStack> rewards, const Parcel& parcel) {
    const auto packed = [&](const ItemStack& reward) {
        return reward.preview && (!parcel.onlySets || reward.preview->is_suit == 1);
    };
    const auto first = std::ranges::find_if(rewards, packed);
    if (first == rewards.end()) return cellsOf(tables, rewards, pieceOrArtifact);

    // Quality and level are read before the erase below, which invalidates `first`.
    const Int quality = first->preview->pcount;
    const Int level = levelDownToStep(tables.cfg_equip.orBlank(first->preview->eid).lv);
    // `other` catches each quality that is neither blue nor purple, lower ones included.
    const char* picture = quality == kQualityBlue     ? parcel.blue
                          : quality == kQualityPurple ? parcel.purple
                                                      : parcel.other;
    // The same predicate that found the first piece, so exactly the pieces the parcel stands for
    // leave the list.
    std::erase_if(rewards, packed);
    RewardCells cells = cellsOf(tables, rewards, pieceOrArtifact);
    cells.insert(cells.begin(), {picture, fmt::format("Lv.{} {} Menge", level, starToText(quality))});
    return cells;
}

}  // namespace

RewardCells cellsOfEachPiece(const ConfigData& tables, const std::vector<ItemStack>& rewards) {
    return cellsOf(tables, rewards, plainPiece);
}

RewardCells cellsWithLeggings(const ConfigData& tables, const std::vector<ItemStack>& rewards) {
    return cellsOf(tables, rewards, [](const ConfigData&, const EquipPreview&) {
        return RewardCell{kGiftBox, "S.Arti-Leggings"};
    });
}

RewardCells cellsWithGearParcel(const ConfigData& tables, const std::vector<ItemStack>& rewards) {
    return cellsWithParcel(tables, rewards,
                           {.onlySets = false, .blue = kGiftBox, .purple = kPurpleChest, .other = kGoldenChest});
}

// Pieces whose is_suit is not 1 keep cells of their own behind the parcel.
RewardCells cellsWithSetParcel(const ConfigData& tables, const std::vector<ItemStack>& rewards) {
    return cellsWithParcel(tables, rewards,
                           {.onlySets = true, .blue = kGoldenChest, .purple = kPurpleChest, .other = kGiftBox});
}

}  // namespace game
