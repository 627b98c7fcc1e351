/*
 * Asks the configuration server for server lists, details and news, and delivers error logs to it.
 * Each request puts its query into the address and goes out raw through the command channel. The
 * list and detail requests share one fetch, which takes an accept function: it hands a usable
 * reply to the caller and returns true, or returns false to have the failure handler run. News and
 * logs bypass that fetch and treat errors in their own way.
 */
#include "Net/ConfigEndpoint.h"

#include <fmt/core.h>

#include <stdexcept>

#include "Net/CommandChannel.h"
#include "Net/Config.h"
#include "base/ErrorTrap.h"
#include "engine/Storage.h"

namespace game {

void ConfigEndpoint::fetchServerInfo(InfoHandler onInfo, FailureHandler onFailure) {
    fetchInfo({{"recsid", getRecentSid()}}, std::move(onInfo), std::move(onFailure));
}

void ConfigEndpoint::fetchServerInfoAgain(InfoHandler onInfo, FailureHandler onFailure) {
    fetchInfo({}, std::move(onInfo), std::move(onFailure));
}

void ConfigEndpoint::fetchServerDetails(const std::string& sids,
                                        std::function<void(const std::vector<ServerEntry>&)> onServers,
                                        FailureHandler onFailure) {
    // A reply without the list is refused, which leads to the failure handler; an empty list that
    // is set still reaches the caller.
    const auto accept = [onServers = std::move(onServers)](const Value& reply) {
        if (!reply["serverlist"].isSet()) return false;
        onServers(reply["serverlist"].records<ServerEntry>());
        return true;
    };
    fetch(urlOf("serverlistdetail", WithChannel::Yes, {{"sids", sids}}), accept, std::move(onFailure));
}

void ConfigEndpoint::fetchServerNews(Int sid, std::function<void(const Value&)> onNews) {
    const auto onData = [onNews = std::move(onNews)](const std::string& text) {
        const Value reply = Value::parse(text);
        // The throw ends up in the channel's data error handling. Without an error handler here,
        // it is reported, and a network failure shows the usual alert.
        if (!reply.isObject()) throw std::runtime_error("the news reply is no object");
        onNews(reply["news"]);
    };
    get<CommandChannel>().doSend(urlOf("servernews", WithChannel::No, {{"sid", std::to_string(sid)}}), "", onData);
}

void ConfigEndpoint::sendErrorLog(const Value& log) {
    // The empty error handler keeps a log that fails to send from raising an alert or a report of
    // its own, and no loading display disturbs the player.
    get<CommandChannel>().doSend(urlOf("errorLog", WithChannel::No), engine::encodeForm({{"msg", log.dump()}}), {},
                                 {.onError = [](RequestError, const std::string&) {}, .noLoading = true});
}

std::string ConfigEndpoint::getRecentSid() const {
    const engine::Storage& storage = get<engine::Storage>();
    if (tonum(storage.get("hasLoginRecent")) != 1) return "0,0,0";
    // An unset entry becomes "0", so the result keeps three places: with only the first one stored
    // as 12, it is "12,0,0".
    const auto stored = [&](const char* key) { return storage.get(key).empty() ? "0" : storage.get(key); };
    return fmt::format("{},{},{}", stored("server_id"), stored("recentLoginServer1_id"),
                       stored("recentLoginServer2_id"));
}

std::string ConfigEndpoint::urlOf(const std::string& func, WithChannel withChannel,
                                  const engine::FormFields& moreFields) const {
    Config& config = get<Config>();
    engine::FormFields query{{"func", func}, {"platform", config.platformType}};
    if (withChannel == WithChannel::Yes) query.emplace_back("channel", config.channel);
    query.emplace_back("ver", config.getCurVersion());
    query.emplace_back("installedVersion", Config::gameVersion);
    // The caller's fields come last, behind the common ones; encoding happens once, over the
    // complete query.
    query.insert(query.end(), moreFields.begin(), moreFields.end());
    return config.getServerUrl() + '?' + engine::encodeForm(query);
}

void ConfigEndpoint::fetchInfo(const engine::FormFields& moreFields, InfoHandler onInfo, FailureHandler onFailure) {
    const auto accept = [onInfo = std::move(onInfo)](const Value& reply) {
        const ServerInfo info = ServerInfo::from(reply);
        // The current version serves as the sign of a usable reply; without it the caller's
        // handler is not run.
        if (info.currentVersion.empty()) return false;
        onInfo(info);
        return true;
    };
    fetch(urlOf("serverlist", WithChannel::Yes, moreFields), accept, std::move(onFailure));
}

void ConfigEndpoint::fetch(const std::string& url, std::function<bool(const Value&)> accept, FailureHandler onFailure) {
    // The failure handler is copied, not moved, because the error handler below needs it too.
    const auto onData = [accept = std::move(accept), onFailure](const std::string& text) {
        // Runs for a reply that arrived but was refused. If accepting throws instead, the channel
        // passes a data error to the handler below, and the failure handler is not called.
        if (!accept(Value::parseOrAbsent(text))) onFailure();
    };
    // A fault in the caller's handler is ours to report, not a bad connection.
    const auto onError = [this, onFailure](RequestError kind, const std::string& text) {
        if (kind == RequestError::onNetError) return onFailure();
        get<ErrorTrap>().report(text);
    };
    // With an error handler set, the channel leaves out its network alert, so the caller alone
    // decides what a lost connection shows.
    get<CommandChannel>().doSend(url, "", onData, {.onError = onError});
}

}  // namespace game
