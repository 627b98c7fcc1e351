#pragma once

#include "Model/ConfigData.h"
#include "Model/EquipRecord.h"
#include "standin/Random.h"

/// Making and valuing pieces. A new piece has no id until a character keeps it.
namespace standin {

enum class Artifact { None, Single, Double };

struct PieceWish {
    Int slot = 0;       ///< 0 for any.
    Int job = kJobAny;  ///< A class that can wear it.
    Artifact artifact = Artifact::None;
};

/// One of the highest templates that are not above the level.
const EquipRow& pickTemplate(const ConfigData& tables, Random& random, Int level, const PieceWish& wish = {});
EquipRecord makePiece(const EquipRow& row, Int quality, Random& random);
EquipRecord rollPiece(const ConfigData& tables, Random& random, Int level, Int quality, const PieceWish& wish = {});

/// As many of the four attributes as the quality says.
PropTable rollAttributes(Random& random, Int level, Int quality);
/// The `advp` of an artifact of that slot.
Int artifactCode(Int slot, Artifact artifact);
/// Opens the socket, counted from 1, if need be, and swaps its gem and the gem's share of the attributes. 0 empties it.
void setGem(const ConfigData& tables, EquipRecord& piece, Int socket, Int gem);

struct Proceeds {
    Int gold = 0;
    Int essence = 0;
    Int dust = 0;
};

/// What a fresh piece sells for.
Proceeds saleValue(Int level, Int quality);
/// The same, plus the essence spent on strengthening and some dust for an enchantment.
Proceeds saleValue(const EquipRecord& piece);

}  // namespace standin
