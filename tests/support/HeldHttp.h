#pragma once

#include <deque>

#include "engine/Http.h"

namespace game {

/// Holds every request until the test ends it, oldest first.
class HeldHttp final : public engine::Http {
public:
    struct Request {
        std::string url;
        std::string body;
        Completion completion;
        /// Of a download.
        Sink sink;
        Progress progress;
    };

    void post(const std::string& url, const std::string& body, Completion completion) override {
        held.push_back({url, body, std::move(completion)});
    }
    void get(const std::string& url, Sink sink, Completion completion, Progress progress) override {
        held.push_back({url, "", std::move(completion), std::move(sink), std::move(progress)});
    }
    void poll() override {}
    int inFlight() const override { return static_cast<int>(held.size()); }
    void cancelAll() override { held.clear(); }

    /// Throws when there is none.
    const Request& oldest() const { return held.at(0); }
    /// A download's body goes to its sink in one piece, and fails when the sink refuses it.
    void reply(const std::string& body) {
        const Sink& sink = oldest().sink;
        if (!sink) return end({.ok = true, .body = body});
        end(sink(body) ? engine::HttpResult{.ok = true} : engine::HttpResult{.failure = "refused"});
    }
    void fail() { end({.failure = "unreachable"}); }

    std::deque<Request> held;

private:
    void end(const engine::HttpResult& result) {
        const Completion completion = oldest().completion;
        held.pop_front();
        completion(result);
    }
};

}  // namespace game
