/*
 * Loads the workshop's frame, hands its three panels to a module each, and lets `selectTab` show
 * one panel and refresh the module behind it.
 */
#include "UI/Dialog/Runes/SkillUpgrade.h"

#include "UI/Dialog/Runes/RuneDraw.h"
#include "UI/Dialog/Runes/RuneExchange.h"
#include "UI/Dialog/Runes/RuneFusion.h"
#include "UI/HelpText.h"

namespace game {

void SkillUpgrade::create() {
    load("res/ui/skill-upgrade.json");
    get<RuneDraw>().create(ui.part("pnl_buy"));
    get<RuneFusion>().create(ui.part("pnl_upgrade"));
    get<RuneExchange>().create(ui.part("pnl_exchange"));
    for (const auto& tab : kTabs) onTap(tab.button, [this, id = tab.id] { selectTab(id); });
    get<HelpText>().openOnTap(ui["btn_help"], "SkillUpgradeHelp");
    // Both buttons reset the fusion tab before closing, because runes still in its sockets would
    // otherwise stay missing from the client's bag.
    for (const char* button : {"btn_close", "btn_close2"}) {
        onTap(button, [this] {
            get<RuneFusion>().reset();
            close();
        });
    }
}

void SkillUpgrade::onShow() {
    selectTab(Tab::Draw);
}

void SkillUpgrade::selectTab(Tab chosen) {
    showTabPanel(ui, kTabs, chosen);
    // Runs whichever tab is chosen, so a fusion result does not outlast the switch.
    get<RuneFusion>().hideResult();
    switch (chosen) {
        case Tab::Draw: return get<RuneDraw>().refreshBuy();
        case Tab::Fusion: return get<RuneFusion>().reset();
        case Tab::Exchange: return get<RuneExchange>().refreshExchange();
    }
}

}  // namespace game
