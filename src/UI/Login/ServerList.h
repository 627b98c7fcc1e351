#pragma once

#include <map>
#include <optional>
#include <vector>

#include "Model/ServerEntry.h"
#include "UI/UiModule.h"

namespace game {

struct ServerInfo;

/// All servers, in groups of ids. One group is open at a time, and its servers are fetched when it first opens.
class ServerList : public UiModule {
public:
    struct Listener {
        std::function<void(const ServerEntry&)> onChosen;
        /// The player has confirmed that a group could not be fetched.
        Callback onGivenUp;
    };

    using UiModule::UiModule;

    /// Starts anew at the group of the preferred server, or else of the first one.
    void begin(ListView& list, const ServerInfo& serverInfo, Int preferredId, Listener listener);
    /// Opens the group that was shown last.
    void reopen();

private:
    struct Group {
        std::vector<Int> sids;
        std::map<Int, ServerEntry> servers;
        bool loaded = false;
    };

    void tapHeader(Int group);
    void getServerlistDetail(Int group);
    void keep(const ServerEntry& server);
    void refreshUI(Int openGroup);
    void addServerRows(const Group& group) const;
    Node& addRow(const char* background, const std::string& text, Color color) const;

    Handle<ListView> list_;
    Listener listener_;
    Int gap_ = 1;
    std::map<Int, Group, std::greater<>> groups_;
    /// Nothing when there are no groups.
    std::optional<Int> openGroup_;
    bool folded_ = false;
};

}  // namespace game
