#pragma once

#include <array>
#include <optional>
#include <vector>

#include "Model/ServerEntry.h"
#include "base/Module.h"

namespace game {

/// The servers last played on, most recent first. They last for the run, and their ids are stored for the next.
class RecentServers : public Module {
public:
    static constexpr std::size_t kSlots = 3;
    using Slots = std::array<std::optional<ServerEntry>, kSlots>;

    using Module::Module;

    const Slots& slots() const { return localLastestServerList_; }
    /// The stored id of the server last played on; 0 for none.
    Int lastServerId() const;

    /// Takes the servers that the boot configuration offers into the empty slots, and into the slots that name them.
    void fill(const std::vector<ServerEntry>& offered);
    void putFirst(const ServerEntry& server);
    /// From then on the stored ids are the player's, and no longer the endpoint's recommendation.
    void noteLoginTapped();

private:
    void store() const;

    Slots localLastestServerList_;
};

}  // namespace game
