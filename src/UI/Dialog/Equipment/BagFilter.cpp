/*
 * Opens the bag narrowed by slot, quality or artifact, or in full. create ties each button to a
 * BagUI method, and onShow counts the pieces not worn and writes the numbers on the buttons.
 */
#include "UI/Dialog/Equipment/BagFilter.h"

#include <map>

#include "Model/ConfigData.h"
#include "Model/Quality.h"
#include "Model/User.h"
#include "UI/Bag/BagUI.h"

namespace game {

void BagFilter::create() {
    load("res/ui/bag-filter.json");
    closeOnTap({"btn_close"});
    // The filter is a pointer to a BagUI method and the pack holds its arguments, here one or
    // none, so both kinds of button share this helper. All is captured by value, because the
    // handler outlives create.
    const auto offer = [this](const std::string& button, auto filter, auto... argument) {
        onTap(button, [=, this] {
            (get<BagUI>().*filter)(argument...);
            close();
        });
    };
    for (const Int etype : kSlots) offer(numbered("btn_type_", etype), &BagUI::doOpenNormalWithTypeFilter, etype);
    for (Int star = kQualityWhite; star <= kQualityOrange; ++star) {
        offer(numbered("btn_star_", star), &BagUI::doOpenNormalWithStarFilter, star);
    }
    offer("btn_ismain", &BagUI::doOpenNormalWithMain);
    offer("btn_all", &BagUI::doOpenNormal);
}

void BagFilter::onShow() {
    std::map<Int, Int> bySlot;
    std::map<Int, Int> byQuality;
    Int artifacts = 0;
    for (const auto& [eid, piece] : user().userEquips) {
        // Worn pieces are left out. The groups overlap: an orange artifact in the bag adds one to
        // its slot, one to its quality and one to the artifacts.
        if (piece.isEquiped()) continue;
        ++bySlot[piece.etype];
        ++byQuality[piece.star];
        if (piece.isAdvEquip()) ++artifacts;
    }
    const auto title = [this](const std::string& button, std::string_view name, Int count) {
        ui.button(button).setTitle(fmt::format("{}*{}", name, count));
    };
    // Reading a slot that was not counted inserts a 0 into the map, so its button shows *0.
    for (const auto& [etype, name] : ConfigData::cfg_equip_etype)
        title(numbered("btn_type_", etype), name, bySlot[etype]);
    for (Int star = kQualityWhite; star <= kQualityOrange; ++star) {
        title(numbered("btn_star_", star), starToText(star), byQuality[star]);
    }
    title("btn_ismain", "Artefakt", artifacts);
    title("btn_all", "Alle", get<BagUI>().bagNum());
}

}  // namespace game
