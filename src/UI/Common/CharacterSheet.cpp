/*
 * Shows a character's title on a sheet, or hides it.
 */
#include "UI/Common/CharacterSheet.h"

#include "Model/ConfigData.h"
#include "Model/Quality.h"

namespace game {

void showTitle(const ConfigData& tables, const View& sheet, Int titleId) {
    // An id of 0 or less skips the lookup and leaves row null, which hides the badge.
    const Title title = titleId > 0 ? getChengHao(tables, titleId) : Title{};
    sheet["img_chenghao"].setVisible(title.row != nullptr);
    if (!title.row) return;
    sheet.image("img_chenghao").setImage(title.badge);
    sheet.label("lbl_chenghao").setText(title.row->name).setColor(title.color);
}

}  // namespace game
