/*
 * Holds the three element tabs together. create gives each tab module its panel, and setMode shows
 * one panel and refreshes its module, so the panels must be bound first. onShow fetches the
 * research counts and returns to the practice tab when they arrive.
 */
#include "UI/Dialog/Elements/PowerEle.h"

#include "UI/Dialog/Elements/ElementExchange.h"
#include "UI/Dialog/Elements/ElementPractice.h"
#include "UI/Dialog/Elements/ElementResearch.h"
#include "UI/Equip/EquipUI.h"
#include "UI/HelpText.h"

namespace game {

void PowerEle::create() {
    load("res/ui/powerEle.json");
    get<ElementPractice>().create(ui.part("pnl_prac"));
    get<ElementResearch>().create(ui.part("pnl_research"));
    get<ElementExchange>().create(ui.part("pnl_exchange"));
    for (const auto& tab : kTabs) onTap(tab.button, [this, id = tab.id] { setMode(id); });
    get<HelpText>().openOnTap(ui["btn_help"], "helpPowerEle");
    for (const char* button : {"btn_close", "btn_close1"}) {
        onTap(button, [this] {
            get<EquipUI>().refreshUI();
            close();
        });
    }
    setMode(Mode::Practise);
}

void PowerEle::onShow() {
    sendCommand("getMyElement", onSuccess([this](const Payload& reply) {
                    // The counts are stored before anything is redrawn. The dialog then starts
                    // again with fire on the practice tab.
                    get<ElementResearch>().setCounts(reply.at(2).whole(), reply.at(3).whole());
                    get<ElementPractice>().setType(kElementFire);
                    setMode(Mode::Practise);
                }));
}

// Refreshing on every switch is needed because the tabs share the user's shards: an exchange
// changes what practice can afford.
void PowerEle::setMode(Mode chosen) const {
    showTabPanel(ui, kTabs, chosen);
    switch (chosen) {
        case Mode::Practise: return get<ElementPractice>().refresh();
        case Mode::Research: return get<ElementResearch>().refresh();
        case Mode::Exchange: return get<ElementExchange>().refresh();
    }
}

}  // namespace game
