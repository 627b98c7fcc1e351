#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Http.h"

namespace game {

/// Every server of a whole-client test. Requests are told apart by their `func`, and payloads are JSON text.
class ScriptedServer final : public engine::Http {
public:
    using Backend =
        std::function<std::string(const std::string& path, const std::string& query, const std::string& body)>;

    // How a command is answered from now on, on the next frame.
    void on(const std::string& command, const std::string& payload) { onRaw(command, enveloped(payload)); }
    /// The whole body: another envelope, or a reply of the configuration endpoint.
    void onRaw(const std::string& command, const std::string& body) {
        scripts_[command] = engine::HttpResult{true, body};
    }
    /// With a network failure.
    void fail(const std::string& command) { scripts_[command] = engine::HttpResult{}; }
    /// Not until `answer`.
    void hold(const std::string& command) { scripts_[command] = std::nullopt; }
    /// By the backend again.
    void unscript(const std::string& command) { scripts_.erase(command); }

    /// Answers a held request, by default the oldest; throws when none is held.
    void answer(const std::string& command, const std::string& payload, std::size_t skipped = 0);
    void answerWith(const std::string& command, const engine::HttpResult& result, std::size_t skipped = 0);

    /// The `param` of each request of that command so far, such as `[7,"a"]`; of the configuration endpoint, the query.
    std::vector<std::string> sent(const std::string& command) const;
    /// The names of all requests so far, in order.
    std::vector<std::string> sentNames() const;
    void forgetSent() { log_.clear(); }

    /// Answers what has no script. Without one, such a request gets an envelope that the client ignores.
    Backend backend;
    /// May change each answer of the backend; returns for how many frames it is held back.
    std::function<int(engine::HttpResult&)> tamper;

    bool hasAnswersToDeliver() const;

    void post(const std::string& url, const std::string& body, Completion completion) override;
    /// The body goes to the sink in one piece when the answer is delivered.
    void get(const std::string& url, Sink sink, Completion completion, Progress) override;
    void poll() override;
    int inFlight() const override { return static_cast<int>(pending_.size()); }
    void cancelAll() override { pending_.clear(); }

private:
    struct Pending {
        std::string command;
        Completion completion;
        std::optional<engine::HttpResult> result;
        int framesLate = 0;

        bool due() const { return result && framesLate <= 0; }
    };

    static std::string enveloped(const std::string& payload) { return "[1," + payload + "]"; }

    std::map<std::string, std::optional<engine::HttpResult>> scripts_;
    std::vector<Pending> pending_;
    std::vector<std::pair<std::string, std::string>> log_;
};

}  // namespace game
