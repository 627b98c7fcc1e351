/*
 * Switches between the news and two banner lists, and fetches the chosen tab's content anew each
 * time. News come from the config endpoint, the lists from game commands; both are filled in by
 * callbacks when the reply arrives. A tapped banner either opens its event's dialog, after the
 * server has agreed, or shows a note.
 */
#include "UI/Dialog/Events/ActivityList.h"

#include <algorithm>
#include <stdexcept>

#include "Model/ServerClock.h"
#include "Model/TextRunList.h"
#include "Model/Unlocks.h"
#include "Model/User.h"
#include "Model/Version.h"
#include "Net/Config.h"
#include "Net/ConfigEndpoint.h"
#include "Platform/Platform.h"
#include "UI/Common/Widgets.h"

namespace game {
namespace {

// Ties the key that onShow takes to the tab's button, its content widget and the command that
// fills it. News have no command, as getNews fetches them elsewhere.
struct Tab {
    std::string_view key;
    std::string_view button;
    std::string_view content;
    const char* command = nullptr;
};
constexpr Tab kNews{"ad", "btn_new", "sv_report"};
constexpr Tab kEvents{"act", "btn_activity", "scv_list", "getGiftActivity"};
constexpr Tab kSpecial{"lv", "btn_special", "special_list", "getGiftActivity2"};
constexpr Tab kTabs[] = {kNews, kEvents, kSpecial};

/// News without runs are either empty or a fault to report.
void requireNoNews(const Value& news) {
    // Text is parsed first, so a text that holds an empty list also counts as no news. Whatever is
    // still not empty then throws.
    const Value list = news.isText() && !news.text().empty() ? Value::parse(news.text()) : news;
    if (!list.empty()) throw std::runtime_error("the event news are unreadable");
}

}  // namespace

void ActivityList::create() {
    load("res/ui/activey-list.json");
    closeOnTap({"btn_close", "btn_cancel"});
    // The handler may keep a reference to the tab because kTabs has static storage.
    for (const Tab& tab : kTabs) onTap(tab.button, [this, &tab] { onShow(tab.key); });
    onTap("btn_pvm", [this] { openTeamBattle(); });
}

void ActivityList::onShow(std::string_view tab) {
    const Tab* chosen = std::ranges::find(kTabs, tab, &Tab::key);
    // An unknown key leaves the dialog as it is.
    if (chosen == std::end(kTabs)) return;
    for (const Tab& each : kTabs) {
        setTabSelected(ui.button(each.button), each.key == tab);
        ui[each.content].setVisible(each.key == tab);
    }
    ui["pnl_news"].setVisible(tab == kNews.key);
    ui["pnl_pvm"].setVisible(tab == kEvents.key);
    // News must leave here: their command is null, and getEvents would build a std::string from
    // it.
    if (tab == kNews.key) return getNews();
    getEvents(chosen->command, chosen->content);
}

void ActivityList::getNews() {
    get<ConfigEndpoint>().fetchServerNews(user().server.value().index, [this](const Value& news) {
        const TextRuns runs = readTextRunList(news);
        if (runs.empty()) return requireNoNews(news);
        showText(ui["sv_report"], runs);
        chooseGround(ui.image("pnl_news"), runs);
    });
}

void ActivityList::getEvents(const std::string& command, std::string_view list) {
    // Emptied before asking, so the old banners do not stay up while the reply is under way.
    ui[list].removeChildren();
    sendCommand(command, onSuccess([this, list](const Payload& reply) {
                    std::vector<EventRecord> events = reply.at(2).records<EventRecord>();
                    // The copy is taken before the filter below, which would otherwise remove
                    // records from it. The special tab leaves actInfo alone.
                    if (list == kEvents.content) actInfo = events;
                    std::erase_if(events, [this](const EventRecord& event) { return !isListed(event); });
                    fillList(ui.list(list), "res/ui/activitylist-item.json", events,
                             [this](const View& row, const EventRecord& event) { setItemInfo(row, event); });
                }));
}

bool ActivityList::isListed(const EventRecord& event) const {
    if (event.imgs.empty()) return false;
    // An event with vers 130 is hidden from a client whose version number is 120, but the local
    // platform lists it regardless.
    return get<Platform>().platformType() == Platform::platform_local ||
           versionToVernum(get<Config>().getCurVersion()) >= event.vers;
}

void ActivityList::setItemInfo(const View& row, const EventRecord& event) const {
    UICommon::loadExternalTexture(row.image("img_banner"),
                                  fmt::format("res/ui/img_activity/images_{}.jpg", event.imgs));
    row.label("lbl_time").setText(event.timeLabel(get<ServerClock>().deviceTime()));
    onTap(row.nativeUI().setName(numbered("event_", event.said)), [this, event] { openEvent(event); });
}

void ActivityList::openEvent(const EventRecord& event) const {
    // The dialog opens only if the server accepts the event's number. An event without a dialog
    // shows its note, and one with neither ignores the tap.
    if (const std::string dialog = eventDialogName(event.said); !dialog.empty()) {
        sendCommand("checkActOpen2", onSuccess([this, dialog](const Payload&) { showDialog(dialog); }), {event.said});
    } else if (!event.timenote.empty()) {
        toast(event.timenote);
    }
}

void ActivityList::openTeamBattle() {
    // Checked before closing, so a refused player stays in this dialog.
    if (user().zhanli < unlock::kTeamBattlePower) return toast("1.500+ Kraft benötigt.");
    close();
    switchTo("gvgUI");
}

}  // namespace game
