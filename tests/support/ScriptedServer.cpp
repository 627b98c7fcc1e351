/*
 * Plays every HTTP server for a test without a network. A request is logged and queued with its
 * answer, which comes from a script, else from the backend, else from a fixed default; a held one
 * is queued with none. Completions run only in poll, so a test must run a frame after a request,
 * or after answering a held one, before the client sees the result.
 */
#include "tests/support/ScriptedServer.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "standin/Form.h"

namespace game {

void ScriptedServer::post(const std::string& url, const std::string& body, Completion completion) {
    const std::size_t queryStart = std::min(url.find('?'), url.size());
    const std::size_t pathStart = std::min(url.find('/', std::string_view("https://").size()), queryStart);
    const std::string query = url.substr(std::min(queryStart + 1, url.size()));
    const Value form = standin::readForm(query.empty() ? body : query);
    const std::string command = form["func"].text();
    log_.emplace_back(command, query.empty() ? form["param"].text() : query);

    std::optional<engine::HttpResult> result = engine::HttpResult{true, "[9]"};
    int framesLate = 0;
    if (const auto script = scripts_.find(command); script != scripts_.end()) {
        // A script wins over the backend. For a held command this copies nullopt, which keeps the
        // request queued until it is answered.
        result = script->second;
    } else if (backend) {
        result->body = backend(url.substr(pathStart, queryStart - pathStart), query, body);
        if (tamper) framesLate = tamper(*result);
    }
    pending_.push_back({command, std::move(completion), std::move(result), framesLate});
}

void ScriptedServer::get(const std::string& url, Sink sink, Completion completion, Progress) {
    post(url, "", [sink = std::move(sink), completion = std::move(completion)](const engine::HttpResult& result) {
        if (!result.ok) return completion(result);
        // A failed request never reaches the sink, and a sink that returns false turns a good
        // answer into a failure.
        completion(sink(result.body) ? engine::HttpResult{.ok = true} : engine::HttpResult{.failure = "refused"});
    });
}

void ScriptedServer::poll() {
    std::vector<Pending> due;
    // The queue is emptied first and refilled with what is not due. A lateness of 0 or 1 is
    // delivered by this poll, 2 by the next one.
    for (Pending& request : std::exchange(pending_, {})) {
        --request.framesLate;
        (request.due() ? due : pending_).push_back(std::move(request));
    }
    // Completions run after the sorting, so a request they post joins the queue safely and waits
    // for a later poll.
    for (const Pending& request : due) request.completion(*request.result);
}

bool ScriptedServer::hasAnswersToDeliver() const {
    return std::ranges::any_of(pending_, &Pending::due);
}

void ScriptedServer::answer(const std::string& command, const std::string& payload, std::size_t skipped) {
    answerWith(command, {true, enveloped(payload)}, skipped);
}

void ScriptedServer::answerWith(const std::string& command, const engine::HttpResult& result, std::size_t skipped) {
    for (Pending& request : pending_) {
        // The order of the tests matters: skipped counts down only on held requests of this
        // command, so 1 picks the second oldest.
        if (request.command != command || request.result || skipped-- > 0) continue;
        request.result = result;
        return;
    }
    throw std::runtime_error("no request of " + command + " is being held");
}

std::vector<std::string> ScriptedServer::sent(const std::string& command) const {
    std::vector<std::string> params;
    for (const auto& [name, param] : log_) {
        if (name == command) params.push_back(param);
    }
    return params;
}

std::vector<std::string> ScriptedServer::sentNames() const {
    std::vector<std::string> names;
    for (const auto& [name, param] : log_) names.push_back(name);
    return names;
}

}  // namespace game
