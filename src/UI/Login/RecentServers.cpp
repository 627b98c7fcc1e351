/*
 * Keeps a short, most-recent-first list of servers in memory and mirrors their ids to storage, one
 * key per slot. Filling matches the stored ids against the servers on offer; putting a server
 * first reorders the slots and writes the ids back.
 */
#include "UI/Login/RecentServers.h"

#include <algorithm>

#include "engine/Storage.h"

namespace game {
namespace {

constexpr std::array<const char*, RecentServers::kSlots> kSlotKeys{"server_id", "recentLoginServer1_id",
                                                                   "recentLoginServer2_id"};
constexpr const char* kHasLoginRecentKey = "hasLoginRecent";

}  // namespace

Int RecentServers::lastServerId() const {
    return toint(get<engine::Storage>().get(kSlotKeys.front()));
}

void RecentServers::fill(const std::vector<ServerEntry>& offered) {
    const engine::Storage& storage = get<engine::Storage>();
    for (std::size_t i = 0; i < kSlots; ++i) {
        std::optional<ServerEntry>& slot = localLastestServerList_[i];
        // An empty slot first takes the offer at its own position. A stored id found among the
        // offers then overrides it, even in a slot filled before.
        if (!slot && i < offered.size()) slot = offered[i];
        const auto named = std::ranges::find(offered, toint(storage.get(kSlotKeys[i])), &ServerEntry::index);
        if (named != offered.end()) slot = *named;
    }
    // Until the flag is 1, stored ids that matched no offer are replaced by those of the servers
    // now in the slots.
    if (tonum(storage.get(kHasLoginRecentKey)) != 1) store();
}

void RecentServers::putFirst(const ServerEntry& server) {
    Slots& slots = localLastestServerList_;
    // The server's own slot, or else the last one, comes to the front.
    const auto taken = std::find_if(slots.begin(), slots.end() - 1,
                                    [&](const auto& slot) { return slot && slot->index == server.index; });
    *taken = server;
    // The search stops before the last slot, so `taken` can always be written to. From A, B, C,
    // putting B first gives B, A, C, while an unknown D replaces C and gives D, A, B.
    std::rotate(slots.begin(), taken, taken + 1);
    store();
}

void RecentServers::noteLoginTapped() {
    get<engine::Storage>().set(kHasLoginRecentKey, "1");
}

void RecentServers::store() const {
    for (std::size_t i = 0; i < kSlots; ++i) {
        if (slots()[i]) get<engine::Storage>().set(kSlotKeys[i], std::to_string(slots()[i]->index));
    }
}

}  // namespace game
