/*
 * Shows the servers as an accordion of group headers in a list view. The ids are sorted into
 * groups at the start, and a group's details are requested when it is first opened, then kept for
 * later openings. Each change, whether a tap on a header or an arriving reply, ends in one redraw
 * that rebuilds all rows from the groups, the open group and the fold flag. Tapping a server row
 * hands its entry to the listener.
 */
#include "UI/Login/ServerList.h"

#include <algorithm>

#include "Model/ServerLabels.h"
#include "Net/ConfigEndpoint.h"

namespace game {
namespace {

constexpr const char* kOpenHeaderImage = "res/ui/images/img_156_01.png";
constexpr const char* kHeaderImage = "res/ui/images/img_156.png";
constexpr const char* kServerImage = "res/ui/images/img_156_02.png";

bool contains(const std::vector<Int>& ids, Int id) {
    return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

void ServerList::begin(ListView& list, const ServerInfo& serverInfo, Int preferredId, Listener listener) {
    list_ = list;
    listener_ = std::move(listener);
    gap_ = serverInfo.gap;
    groups_.clear();
    openGroup_.reset();
    folded_ = false;

    const std::vector<Int>& ids = serverInfo.allsid;
    for (const Int id : ids) groups_[serverGroupOf(id, gap_)].sids.push_back(id);
    if (ids.empty()) return;
    // The headers are drawn before anything is fetched, and this also sets the open group that
    // `reopen` needs. A preferred id that is not among the ids, such as 0 for none, gives way to
    // the first id.
    refreshUI(serverGroupOf(contains(ids, preferredId) ? preferredId : ids.front(), gap_));
    reopen();
}

void ServerList::reopen() {
    if (openGroup_) getServerlistDetail(*openGroup_);
}

void ServerList::tapHeader(Int group) {
    // Only a second tap on the open group folds it, and a third unfolds it. A tap on another group
    // clears the flag, so that group opens with its rows visible.
    folded_ = group == openGroup_ && !folded_;
    getServerlistDetail(group);
}

void ServerList::getServerlistDetail(Int group) {
    if (groups_.at(group).loaded) return refreshUI(group);
    const auto onServers = [this, group](const std::vector<ServerEntry>& servers) {
        for (const ServerEntry& server : servers) keep(server);
        // Set even if the reply brought no servers, so the group is not requested again until
        // `begin` rebuilds the groups.
        groups_.at(group).loaded = true;
        refreshUI(group);
    };
    get<ConfigEndpoint>().fetchServerDetails(joinWholes(groups_.at(group).sids), onServers, [this] {
        inform("Verbindung fehlgeschlagen",
               "Serverliste erhalten fehlgeschlagen, Spiel bitte in einem besseren Netzwerk neustarten.",
               listener_.onGivenUp);
    });
}

void ServerList::keep(const ServerEntry& server) {
    const auto group = groups_.find(serverGroupOf(server.index, gap_));
    // An entry whose group is not among the known ids is dropped. A repeated id overwrites the
    // earlier entry.
    if (group != groups_.end()) group->second.servers[server.index] = server;
}

void ServerList::refreshUI(Int openGroup) {
    openGroup_ = openGroup;
    // Must be read before the rows are removed; it is restored once the new ones are in place.
    const double scrolled = list_->scrolled();
    list_->removeChildren();
    std::vector<const Node*> toReveal;
    for (const auto& [number, group] : groups_) {
        const bool open = number == openGroup;
        Node& header = addRow(open ? kOpenHeaderImage : kHeaderImage, serverGroupLabel(number, gap_), UICommon::Green);
        onTap(header, [this, tapped = number] { tapHeader(tapped); });
        if (!open) continue;
        if (!folded_) addServerRows(group);
        // As much of the open group as fits, and its header in any case.
        toReveal = {list_->children().back().get(), &header};
    }
    list_->scrollTo(scrolled);
    for (const Node* row : toReveal) list_->reveal(*row);
}

void ServerList::addServerRows(const Group& group) const {
    std::vector<ServerEntry> servers;
    for (const auto& [id, server] : group.servers) servers.push_back(server);
    // The map is ordered by id, but the rows go by server number, highest first.
    std::ranges::sort(servers, std::greater(), [](const ServerEntry& server) { return serverNumberOf(server.index); });
    for (const ServerEntry& server : servers) {
        onTap(addRow(kServerImage, serverLabel(server), serverColor(server)),
              [this, server] { listener_.onChosen(server); });
    }
}

Node& ServerList::addRow(const char* background, const std::string& text, Color color) const {
    const View row = addLayout(*list_, "res/ui/login-serverlist_item.json");
    row.image("img_row").setImage(background);
    row.label("server_name").setText(text).setColor(color);
    return row.nativeUI();
}

}  // namespace game
