#include "UI/Dialog/Elements/PowerEle.h"

#include "UI/Common/Widgets.h"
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
    onTap("btn_prac", [this] { setMode(Mode::Practise); });
    onTap("btn_research", [this] { setMode(Mode::Research); });
    onTap("btn_exchange", [this] { setMode(Mode::Exchange); });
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
                    get<ElementResearch>().setCounts(reply.at(2).whole(), reply.at(3).whole());
                    get<ElementPractice>().setType(kElementFire);
                    setMode(Mode::Practise);
                }));
}

void PowerEle::setMode(Mode chosen) const {
    const auto mark = [this, chosen](Mode mode, const char* button, const char* panel) {
        setTabSelected(ui.button(button), mode == chosen);
        ui[panel].setVisible(mode == chosen);
    };
    mark(Mode::Practise, "btn_prac", "pnl_prac");
    mark(Mode::Research, "btn_research", "pnl_research");
    mark(Mode::Exchange, "btn_exchange", "pnl_exchange");
    switch (chosen) {
        case Mode::Practise: return get<ElementPractice>().refresh();
        case Mode::Research: return get<ElementResearch>().refresh();
        case Mode::Exchange: return get<ElementExchange>().refresh();
    }
}

}  // namespace game
