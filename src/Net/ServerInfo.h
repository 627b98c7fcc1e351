#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Model/ServerEntry.h"
#include "base/Value.h"

namespace game {

/// The boot configuration.
struct ServerInfo {
    /// A new app version in the store.
    struct NewVersion {
        std::string url;
        /// Above 0 the update is forced.
        Int force = 0;
    };

    static constexpr Int kDefaultGap = 10;

    static ServerInfo from(const Value& value);

    std::string payurl;
    /// Present only with a URL.
    std::optional<NewVersion> newVersion;

    /// The resource version that the client must have.
    std::string currentVersion;
    /// The URLs of the version file and of the package, and the package's digest in hex.
    std::string updateVersion;
    std::string updateZip;
    std::string updateSha256;

    /// A list of text runs, or its JSON text.
    Value news;
    /// The servers for the recent-server slots.
    std::optional<std::vector<ServerEntry>> serverlist;
    /// Servers per group; at least 1.
    Int gap = kDefaultGap;
    /// The ids of all servers.
    std::vector<Int> allsid;
    /// Hides the gift-code button.
    bool noOpenCDK = false;
};

}  // namespace game
