/*
 * Shows the bag as four tabs over one scroll view and lets BagGrid fill it. Choosing a tab or a
 * filter only records the choice and marks the screen stale; refreshUI then rebuilds the list, and
 * does nothing while the screen is fresh or not created. The equipment tab alone uses the filter
 * and shows the capacity. Timed items may first need a request, whose reply does the refresh.
 */
#include <algorithm>

#include "Model/BagRules.h"
#include "Model/ConfigData.h"
#include "Model/Quality.h"
#include "Model/User.h"
#include "UI/Bag/BagGrid.h"
#include "UI/Bag/BagUI.h"
#include "UI/Common/Widgets.h"
#include "UI/GameUI.h"
#include "UI/MainBtn.h"
#include "UI/Partner/PartnerUI.h"
#include "UI/Tutorial.h"

namespace game {
namespace {

struct TabButton {
    BagTab tab;
    std::string_view name;
};
constexpr TabButton kTabs[]{{BagTab::Equipment, "btn_equip"},
                            {BagTab::Items, "btn_item"},
                            {BagTab::Runes, "btn_fuwen"},
                            {BagTab::Timed, "btn_buff"}};

}  // namespace

void BagUI::create() {
    load("res/ui/bag.json");
    for (const TabButton& button : kTabs) onTap(button.name, [this, tab = button.tab] { selectTab(tab); });
    onTap("btn_filter", [this] { showDialog("BagFilter"); });
    onTap("btn_sellmul", [this] { showDialog("BagSellMul"); });
    onTap("btn_ronglian", [this] { openSmelter(); });
    onTap("btn_buycap", [this] { buyCapacity(); });
    get<Tutorial>().attach("item", ui["btn_item"]);
    mode_ = BagTab::Equipment;
    filterFunc_ = {};
    showTab();
    // Only a mark: the list is built by the next refreshUI, as the page has to be created by then.
    setNeedRefresh();
}

void BagUI::released() {
    // BagGrid is a module of its own and would otherwise hold on to cells of the released screen.
    get<BagGrid>().clear();
}

void BagUI::selectTab(BagTab tab) {
    mode_ = tab;
    showTab();
    setNeedRefresh();
    if (tab == BagTab::Items || tab == BagTab::Runes) get<Tutorial>().removeGuideIcon("item");
    // The reply refreshes the screen, so the old list stays until then.
    if (tab == BagTab::Timed && timeNeedRefresh_) return loadTimeItems();
    refreshUI();
}

void BagUI::showTab() {
    for (const auto& [tab, name] : kTabs) setTabSelected(ui.button(name), tab == mode_);
    const bool onEquipment = mode_ == BagTab::Equipment;
    for (const char* name : {"btn_ronglian", "btn_sellmul", "btn_filter", "lbl_filtername"}) {
        ui[name].setVisible(onEquipment);
    }
    ui["pnl_hint"].setVisible(!onEquipment);
}

void BagUI::refreshUI(bool keepScroll) {
    // The flag is left standing while the page is not created, so changes made with the bag closed
    // are shown later.
    if (!needRefresh_ || !created()) return;
    needRefresh_ = false;
    ScrollView& view = ui.scroll("scv_equipList");
    BagGrid& grid = get<BagGrid>();
    ui["bag_capacity_back"].setVisible(mode_ == BagTab::Equipment);
    if (mode_ == BagTab::Equipment) {
        grid.listPieces(view, filterFunc_);
        // The list has to be filled first, because the label takes its count from there. Under a
        // filter it counts the listed pieces: 12 matches with room for 50 read 12/50.
        showCapacity(user().bag);
        get<MainBtn>().checkMaxBag();
    } else {
        grid.listItems(view, mode_);
    }
    ui["pnl_empty"].setVisible(grid.listedCount() == 0);
    if (!keepScroll) view.scrollToTop();
}

void BagUI::showCapacity(Int capacity) {
    ui.label("bag_capacity").setText(fmt::format("{}/{}", get<BagGrid>().listedCount(), capacity));
}

void BagUI::setFilter(std::string_view name, EquipFilter accepts) {
    ui.label("lbl_filtername").setText(std::string(name));
    filterFunc_ = std::move(accepts);
    setNeedRefresh();
    refreshUI();
}

void BagUI::doOpenNormal() {
    // An empty filter accepts each piece, as listPieces tests for it before calling.
    setFilter("Alles", {});
}

void BagUI::doOpenNormalWithTypeFilter(Int etype) {
    // etype must be a valid index of the name table. The filter is kept beyond this call, so it
    // captures the value.
    setFilter(ConfigData::cfg_equip_etype[etype], [etype](const EquipRecord& piece) { return piece.etype == etype; });
}

void BagUI::doOpenNormalWithStarFilter(Int star) {
    setFilter(starToText(star), [star](const EquipRecord& piece) { return piece.star == star; });
}

void BagUI::doOpenNormalWithMain() {
    setFilter("Artefakt", &EquipRecord::isAdvEquip);
}

void BagUI::openSmelter() {
    get<PartnerUI>().getPartnerList();
    showDialog("EquipRonglian");
    get<Tutorial>().follow("delequipnew");
}

void BagUI::buyCapacity() {
    // Only whole purchases count: 25 slots below the limit at 10 a purchase give 2. A bag above
    // the limit gives 0 instead of a negative number.
    const Int purchasesLeft = std::max(Int{0}, kLargestBag - user().bag) / kBagSlotsPerPurchase;
    const std::string question =
        fmt::format("100 Edelsteine für 10 Taschenplätze\nhinzufügen. Kann {} Mal erwerben.", purchasesLeft);
    confirm("Taschenplätze kaufen", question, [this] {
        sendCommand("buyBag", onSuccess([this](const Payload& reply) {
                        get<GameUI>().loadUinfo();
                        // The new capacity is taken from the reply, since user().bag is not
                        // written here.
                        showCapacity(reply.at(2)["bag"].whole());
                    }));
    });
}

}  // namespace game
