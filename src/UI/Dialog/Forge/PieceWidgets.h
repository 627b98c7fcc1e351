#pragma once

#include "Model/EquipText.h"
#include "UI/Common/Slots.h"
#include "UI/Page.h"

/// The code behind the widgets that the workshop's dialogs share.
namespace game {

/// Fills the piece "workpiece": `item_img` and `pnl_equip_props`.
void showWorkpiece(const Page& page, const EquipRecord& piece, const EquipDetailOptions& options = {});

/// Fills the six slots of the piece "tray", from the first.
void showTray(const Page& page, const std::vector<EquipRecord>& pieces,
              UICommon::EquipMode mode = UICommon::EquipMode::Normal);
void onTrayTap(const Page& page, const Callback& handler);

/// Marks one of the tabs `btn_1`, `btn_2` and so on.
void bigBtnShow(const Page& page, Int tabs, Int selected);

/// An artifact's properties at its rank, the separator between them.
std::string artifactText(const ConfigData& tables, const EquipRecord& artifact, std::string_view separator = "\n");

}  // namespace game
