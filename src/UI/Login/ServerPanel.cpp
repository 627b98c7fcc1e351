/*
 * Runs the server choice on the login screen and writes the result to the user's `server`. `wire`
 * binds a screen's widgets and has to come before `fill`, which starts the full list, fills the
 * recent slots and selects the first. From then on taps either select a slot or switch between the
 * recent view and the list view. A server chosen in the list is put in the first slot and selected
 * there.
 */
#include "UI/Login/ServerPanel.h"

#include "Model/ServerLabels.h"
#include "Model/User.h"
#include "Net/ServerInfo.h"
#include "UI/Common/Widgets.h"
#include "UI/Login/ServerList.h"

namespace game {
namespace {

constexpr const char* kSelectedSlotImage = "res/ui/images/img_157.png";
constexpr const char* kSlotImage = "res/ui/images/img_156.png";

// Slots count from 0 in the code but from 1 in the widget names, so slot 0 gives the name ending
// in 1.
std::string ofSlot(std::string_view stem, std::size_t slot) {
    return numbered(stem, static_cast<Int>(slot) + 1);
}

}  // namespace

void ServerPanel::wire(const View& loginScreen) {
    ui_ = loginScreen;
    shown_ = {};
    onTap(ui_["img_cur"], [this] { show(Mode::Recent); });
    onTap(ui_["btn_choose"], [this] {
        show(Mode::List);
        get<ServerList>().reopen();
    });
    for (std::size_t slot = 0; slot < RecentServers::kSlots; ++slot) {
        onTap(ui_[ofSlot("sververSelectImg_", slot)], [this, slot] { select(slot); });
    }
}

void ServerPanel::fill(const ServerInfo& serverInfo) {
    RecentServers& recent = get<RecentServers>();
    const auto onChosen = [this](const ServerEntry& server) {
        showInSlot(0, server);
        // `select` reads the entry that `showInSlot` has just put in the slot, so the order
        // matters.
        select(0);
        show(Mode::Recent);
    };
    // The last id is read here, before `recent.fill`, which may overwrite the stored ids.
    get<ServerList>().begin(ui_.list("server_list"), serverInfo, recent.lastServerId(),
                            {.onChosen = onChosen, .onGivenUp = [this] { show(Mode::Recent); }});

    recent.fill(*serverInfo.serverlist);
    for (std::size_t slot = 0; slot < RecentServers::kSlots; ++slot) {
        if (const auto& server = recent.slots()[slot]) showInSlot(slot, *server);
    }
    select(0);
    show(Mode::Recent);
}

void ServerPanel::show(Mode mode) const {
    const bool list = mode == Mode::List;
    for (const char* name : {"sververSelectImg_2", "sververSelectImg_3", "btn_choose", "login_button"}) {
        UICommon::setVisible(ui_[name], !list);
    }
    for (const char* name : {"img_select", "server_list"}) UICommon::setVisible(ui_[name], list);
    ui_["lbl_back"].setVisible(list);

    const Node& place = ui_[list ? "place_above_list" : "place_recent"];
    ui_["img_cur"].setSize(place.size()).setPosition(place.position()).setVisible(true);
    Node& slots = ui_["pnl_slots"];
    // The offset follows the height of the place now in use: a place 80 high and slots 240 high
    // give y = -160.
    slots.setPosition({0, place.size().height - slots.size().height});
}

void ServerPanel::showInSlot(std::size_t slot, const ServerEntry& server) {
    shown_[slot] = server;
    ui_.label(ofSlot("lbl_lastserver_", slot)).setText(serverLabel(server)).setColor(serverColor(server));
}

void ServerPanel::select(std::size_t slot) const {
    for (std::size_t each = 0; each < RecentServers::kSlots; ++each) {
        ui_.image(ofSlot("sververSelectImg_", each)).setImage(each == slot ? kSelectedSlotImage : kSlotImage);
    }
    // A slot without a server is still highlighted, but the user's current choice stays as it was.
    if (shown_[slot]) user().server = shown_[slot];
}

}  // namespace game
