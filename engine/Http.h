#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

struct HttpResult {
    /// False on a network failure: no connection, a time-out, a broken transfer or a status other than 2xx.
    bool ok = false;
    std::string body;
    /// What went wrong, for the log.
    std::string failure;
};

/// Each request completes exactly once, inside `poll`, unless it is cancelled. Callbacks may start and cancel requests.
class Http {
public:
    using Completion = std::function<void(const HttpResult&)>;
    /// Receives the share of the reply that has arrived, from 0 to 1.
    using Progress = std::function<void(double)>;
    /// Takes a download piece by piece, in order, as it arrives, also outside `poll`; returning false ends the download
    /// as a failure. It may neither start nor cancel requests.
    using Sink = std::function<bool(std::string_view piece)>;

    virtual ~Http() = default;

    /// Posts a form body.
    virtual void post(const std::string& url, const std::string& body, Completion completion) = 0;
    /// Downloads a file into the sink, for as long as data keeps coming; the completion's body stays empty. `progress`
    /// may be empty.
    virtual void get(const std::string& url, Sink sink, Completion completion, Progress progress) = 0;

    virtual void poll() = 0;
    /// The requests whose completion has not been delivered.
    virtual int inFlight() const = 0;
    /// Drops every request without a callback.
    virtual void cancelAll() = 0;
};

}  // namespace engine
