#pragma once

#include "UI/Login/RecentServers.h"
#include "UI/UiModule.h"

namespace game {

struct ServerInfo;

/// The login screen's choice of `User::server`: the three recent servers, or the first of them above the full list.
class ServerPanel : public UiModule {
public:
    using UiModule::UiModule;

    void wire(const View& loginScreen);
    void fill(const ServerInfo& serverInfo);

private:
    enum class Mode { Recent, List };

    void show(Mode mode) const;
    void showInSlot(std::size_t slot, const ServerEntry& server);
    void select(std::size_t slot) const;

    View ui_;
    /// A choice from the list takes the first slot here, and among the recent servers only at login.
    RecentServers::Slots shown_;
};

}  // namespace game
