/*
 * Gives each quality from white to purple a sell button, labelled with the number of pieces the
 * bag holds; a tap hands the quality to the bag screen and closes the dialog.
 */
#include "UI/Dialog/Equipment/BagSellMul.h"

#include <map>

#include "Model/Quality.h"
#include "Model/User.h"
#include "UI/Bag/BagUI.h"

namespace game {
namespace {

constexpr Int kQualities[]{kQualityWhite, kQualityGreen, kQualityBlue, kQualityPurple};

}  // namespace

void BagSellMul::create() {
    load("res/ui/bag-sellmul.json");
    closeOnTap({"btn_close"});
    for (const Int star : kQualities) {
        const auto sell = [this, star] {
            get<BagUI>().doDoSellMulti(star);
            close();
        };
        onTap(numbered("btn_star_", star), sell, sound::kCoin);
    }
}

void BagSellMul::onShow() {
    std::map<Int, Int> counts;
    for (const auto& [eid, piece] : user().userEquips) {
        // Worn pieces and those with isAdvEquip are left out of the count.
        if (!piece.isEquiped() && !piece.isAdvEquip()) ++counts[piece.star];
    }
    for (const Int star : kQualities) {
        // A quality without pieces reads 0, since operator[] creates the entry.
        ui.label(numbered("lbl_star_", star)).setText(fmt::format("{}*{}", starToText(star), counts[star]));
    }
}

}  // namespace game
