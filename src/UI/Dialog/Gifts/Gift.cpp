/*
 * Switches between the tabs and has TaskList or GiftList load the rows of the one chosen. Replies
 * can come late or out of order, so admits decides by the ticket taken with the request whether
 * one may still be drawn.
 */
#include "UI/Dialog/Gifts/Gift.h"

#include "UI/AutoUpdate.h"
#include "UI/Common/Widgets.h"
#include "UI/Dialog/Gifts/ActivityChests.h"
#include "UI/Dialog/Gifts/CDkey.h"
#include "UI/Dialog/Gifts/GiftList.h"
#include "UI/Dialog/Gifts/TaskList.h"

namespace game {
namespace {

constexpr double kRowTextSize = 22;

constexpr std::pair<GiftTab, std::string_view> kTabs[] = {
    {GiftTab::Daily, "btn_daily"}, {GiftTab::Growth, "btn_grow"}, {GiftTab::Events, "btn_act"}};

}  // namespace

void Gift::create() {
    load("res/ui/dialog-gift-new.json");
    closeOnTap({"btn_close"});
    for (const auto& [tab, button] : kTabs) {
        onTap(button, [this, tab = tab] {
            if (tab != tab_) changeType(tab);
        });
    }
    onTap("btn_getgift", [this] { get<ActivityChests>().getGiftAll(); });
    onTap("btn_cdk", [this] { showSubDialog<CDkey>(this); });
    UICommon::setVisible(ui["btn_cdk"], !get<AutoUpdate>().serverInfo.noOpenCDK);
}

void Gift::changeType(GiftTab tab) {
    tab_ = tab;
    // The events tab leaves the old rows in place, so a reply for them may still be drawn.
    if (tab != GiftTab::Events) listed_ = tab;
    for (const auto& [other, button] : kTabs) setTabSelected(ui.button(button), other == tab);
    if (tab == GiftTab::Daily) get<TaskList>().setDailyTask();
    if (tab == GiftTab::Growth) get<GiftList>().setGrowTask();
}

bool Gift::admits(const Ticket& ticket) {
    // If ticket 5 is drawn before 4 arrives, 4 is refused; the same ticket would pass again, since
    // only smaller serials are turned away.
    if (ticket.tab != listed_ || ticket.serial < lastDrawn_) return false;
    lastDrawn_ = ticket.serial;
    return true;
}

TextRun giftRun(std::string text, Color color) {
    return RTE(std::move(text), kRowTextSize, color);
}

}  // namespace game
