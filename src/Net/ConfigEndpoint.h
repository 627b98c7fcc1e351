#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Net/ServerInfo.h"
#include "base/Module.h"
#include "engine/Url.h"

namespace game {

/// The requests to the server-configuration endpoint. An `onFailure` is called on a network failure and on a reply
/// that is unreadable or lacks what was asked for; it takes the place of the network alert.
class ConfigEndpoint : public Module {
public:
    using InfoHandler = std::function<void(const ServerInfo&)>;
    using FailureHandler = std::function<void()>;

    using Module::Module;

    /// "serverlist" at boot, with the recent servers.
    void fetchServerInfo(InfoHandler onInfo, FailureHandler onFailure);
    /// "serverlist" after a resource update that stopped at an intermediate version.
    void fetchServerInfoAgain(InfoHandler onInfo, FailureHandler onFailure);
    /// "serverlistdetail" for the server ids, joined by commas.
    void fetchServerDetails(const std::string& sids, std::function<void(const std::vector<ServerEntry>&)> onServers,
                            FailureHandler onFailure);
    /// "servernews": hands over the reply's `news`, which may be absent. Failures are shown as for a command.
    void fetchServerNews(Int sid, std::function<void(const Value& news)> onNews);
    /// "errorLog": shows nothing, whatever becomes of it.
    void sendErrorLog(const Value& log);

    /// The three stored server ids, joined by commas.
    std::string getRecentSid() const;

private:
    enum class WithChannel { No, Yes };

    std::string urlOf(const std::string& func, WithChannel withChannel,
                      const engine::FormFields& moreFields = {}) const;
    void fetchInfo(const engine::FormFields& moreFields, InfoHandler onInfo, FailureHandler onFailure);
    /// `accept` says whether the reply was usable.
    void fetch(const std::string& url, std::function<bool(const Value&)> accept, FailureHandler onFailure);
};

}  // namespace game
