#include "UI/Dialog/Runes/SkillUpgrade.h"

#include "UI/Common/Widgets.h"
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
    onTap("btn_big_1", [this] { selectTab(Tab::Draw); });
    onTap("btn_big_2", [this] { selectTab(Tab::Fusion); });
    onTap("btn_big_3", [this] { selectTab(Tab::Exchange); });
    get<HelpText>().openOnTap(ui["btn_help"], "SkillUpgradeHelp");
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
    const auto mark = [this, chosen](Tab tab, const char* button, const char* panel) {
        setTabSelected(ui.button(button), tab == chosen);
        ui[panel].setVisible(tab == chosen);
    };
    mark(Tab::Draw, "btn_big_1", "pnl_buy");
    mark(Tab::Fusion, "btn_big_2", "pnl_upgrade");
    mark(Tab::Exchange, "btn_big_3", "pnl_exchange");
    get<RuneFusion>().hideResult();
    switch (chosen) {
        case Tab::Draw: return get<RuneDraw>().refreshBuy();
        case Tab::Fusion: return get<RuneFusion>().reset();
        case Tab::Exchange: return get<RuneExchange>().refreshExchange();
    }
}

}  // namespace game
