#pragma once

#include "UI/View.h"

namespace game {

struct ConfigData;
struct EquipRecord;
struct PlayerBrief;

/// Slots are images of 104 by 104 with a child image named "item"; the layout piece "slot" is one. Each call leaves a
/// reused slot looking as a fresh one would, whatever it showed before.
namespace UICommon {

enum class EmptyLook { Plus, Blank };
enum class EquipMode { Normal, Tunshi };
enum class ItemName { Shown, Hidden };

/// Null gives the empty slot. `Tunshi` adds the artifact's tier.
void setEquipImg(const ConfigData& tables, Image& slot, const EquipRecord* piece, EmptyLook empty = EmptyLook::Plus,
                 EquipMode mode = EquipMode::Normal);
/// Item 0 gives the empty slot. The name stands below the slot and needs about 34 units of room there.
void setItemImg(const ConfigData& tables, Image& slot, Int itemid, Int count, ItemName name = ItemName::Shown,
                Int quality = 0);
/// Rewrites only the count, which may be 0.
void setItemCount(Node& slot, Int count);
void setUserItemImg(Image& slot, const PlayerBrief& player);

}  // namespace UICommon

/// The picture of an item or rune; empty for an unknown item.
std::string itemIcon(const ConfigData& tables, Int itemid);

}  // namespace game
