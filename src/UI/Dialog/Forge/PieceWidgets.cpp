/*
 * Fills widgets that several dialogs have in common, found by fixed or numbered names on the page
 * passed in. Nothing is kept between calls, so a dialog has to call again when its pieces change.
 */
#include "UI/Dialog/Forge/PieceWidgets.h"

#include "Model/ConfigData.h"
#include "Model/EquipPick.h"
#include "Model/Properties.h"
#include "UI/Common/EquipDetails.h"
#include "UI/Common/Widgets.h"

namespace game {

void showWorkpiece(const Page& page, const EquipRecord& piece, const EquipDetailOptions& options) {
    UICommon::setEquipImg(page.tables(), page.ui.image("item_img"), &piece);
    UICommon::showEquipDetails(page.tables(), page.ui["pnl_equip_props"], piece, options);
}

void showTray(const Page& page, const std::vector<EquipRecord>& pieces, UICommon::EquipMode mode) {
    for (Int slot = 1; slot <= kTraySize; ++slot) {
        // With two pieces, slots 3 to 6 get a null piece and show the plus; pieces beyond the last
        // slot are not drawn.
        const EquipRecord* piece = slot <= std::ssize(pieces) ? &pieces[slot - 1] : nullptr;
        UICommon::setEquipImg(page.tables(), page.ui.image(numbered("item_img_", slot)), piece,
                              UICommon::EmptyLook::Plus, mode);
    }
}

void onTrayTap(const Page& page, const Callback& handler) {
    // The slots share one handler, which is not told which of them was tapped.
    for (Int slot = 1; slot <= kTraySize; ++slot) page.onTap(numbered("item_img_", slot), handler);
}

void bigBtnShow(const Page& page, Int tabs, Int selected) {
    for (Int tab = 1; tab <= tabs; ++tab) setTabSelected(page.ui.button(numbered("btn_", tab)), tab == selected);
}

std::string artifactText(const ConfigData& tables, const EquipRecord& artifact, std::string_view separator) {
    std::string text;
    for (const Int property : artifact.artifactProps()) {
        if (!text.empty()) text += separator;
        // The table holds the value per rank: 1.5 at rank 4 gives 6.
        const double perRank = tables.cfg_equip_prop.orBlank(property).nvalue;
        text += getPropStr(tables, property, perRank * static_cast<double>(artifact.advlv));
    }
    return text;
}

}  // namespace game
