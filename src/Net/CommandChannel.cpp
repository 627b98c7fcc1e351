/*
 * Sends form-encoded requests and steers each one to a single end. The public senders build a
 * command object, which the loading timer and the HTTP callback share, so it lives until both are
 * done with it. Completion clears the loading display, discards results from an ended login, and
 * then splits into network failure or reply. A raw reply goes straight to its handler, while a
 * command's reply is first opened as an envelope whose status decides between the callback and the
 * listener. Handlers run inside the error trap, so a throw in one does not prevent the steps after
 * it.
 */
#include "Net/CommandChannel.h"

#include "Model/User.h"
#include "Net/Config.h"
#include "base/ErrorTrap.h"
#include "base/Log.h"
#include "base/LoginGeneration.h"
#include "base/Scheduler.h"
#include "engine/Http.h"
#include "engine/Url.h"

namespace game {
namespace {

constexpr double kSecondsUntilLoading = 2;

namespace envelope {
constexpr double kServerError = 0;
constexpr double kSuccess = 1;
constexpr double kForcedUpdate = 2;
constexpr double kOptionalUpdate = 3;
}  // namespace envelope

/// The servers expect an empty list as an empty object.
std::string paramText(Params params) {
    // An empty list would be written as a list, so this case is spelled out.
    return params.empty() ? "{}" : Value::list(std::move(params)).dump();
}

}  // namespace

/// One request in flight: a command with a `name` and a `callback`, or a raw request with `onData`.
struct CommandChannel::Command {
    std::string name;
    ReplyHandler callback;
    TextHandler onData;
    SendOptions options;

    // The login under which the request was sent; completion compares it to discard late results.
    Int generation = 0;
    TimerHandle loadingTimer;
    bool loadingShown = false;
    // Set just before the receiver is called, so a receiver that throws still counts as having
    // been reached.
    bool answered = false;
};

void CommandChannel::sendCommand(const std::string& name, ReplyHandler callback, Params params, SendOptions options) {
    const std::string body = engine::encodeForm({{"cmd", "c"},
                                                 {"ver", get<Config>().getCurVersion()},
                                                 {"func", name},
                                                 {"uid", std::to_string(get<User>().uid)},
                                                 {"uidkey", get<User>().uidkey},
                                                 {"platform", get<Config>().platformType},
                                                 {"param", paramText(std::move(params))},
                                                 {"lan", Config::language}});
    doSendUserCommand(name, body, std::move(callback), std::move(options));
}

void CommandChannel::sendCommandG(const std::string& name, ReplyHandler callback, Params params, SendOptions options) {
    const std::string body = engine::encodeForm({{"cmd", "g"},
                                                 {"ver", get<Config>().getCurVersion()},
                                                 {"func", name},
                                                 {"platform", get<Config>().platformType},
                                                 {"param", paramText(std::move(params))},
                                                 {"lan", Config::language}});
    doSendUserCommand(name, body, std::move(callback), std::move(options));
}

void CommandChannel::doSend(const std::string& url, const std::string& body, TextHandler onData, SendOptions options) {
    // A filled handler is what marks a request as raw. Left empty, the reply would be opened as an
    // envelope.
    if (!onData) onData = [](const std::string&) {};
    post(url, body, std::make_shared<Command>(Command{.onData = std::move(onData), .options = std::move(options)}));
}

void CommandChannel::doSendUserCommand(const std::string& name, const std::string& body, ReplyHandler callback,
                                       SendOptions options) {
    const auto command = std::make_shared<Command>(
        Command{.name = name, .callback = std::move(callback), .options = std::move(options)});
    // The server is looked up at each send, so a change of server takes effect with the next
    // command.
    if (const auto& server = get<User>().server) return post(server->url, body, command);

    command->generation = get<LoginGeneration>().current();
    // Even this failure waits for the scheduler, so the caller's handlers do not run before the
    // send has returned.
    get<Scheduler>().performWithDelayGlobal([this, command] { complete(*command, {.failure = "no server chosen"}); },
                                            0);
}

void CommandChannel::post(const std::string& url, const std::string& body, const std::shared_ptr<Command>& command) {
    command->generation = get<LoginGeneration>().current();
    if (!command->options.noLoading) {
        const auto showLoading = [this, command] {
            command->loadingShown = true;
            get<ChannelListener>().showLoading();
        };
        // A reply within 2 seconds cancels the timer, and the loading alert does not appear at
        // all.
        command->loadingTimer = get<Scheduler>().performWithDelayGlobal(showLoading, kSecondsUntilLoading);
    }
    get<engine::Http>().post(url, body,
                             [this, command](const engine::HttpResult& result) { complete(*command, result); });
}

void CommandChannel::complete(Command& command, const engine::HttpResult& result) {
    ErrorTrap& trap = get<ErrorTrap>();
    // The timer goes first; otherwise it could open the alert after the request has finished, with
    // nothing left to close it.
    get<Scheduler>().unscheduleGlobal(command.loadingTimer);
    if (command.loadingShown) trap.run([this] { get<ChannelListener>().closeLoading(); });
    // This check stands behind the closing of the alert, which must vanish even when the login has
    // ended. From here on the sender's handlers may run.
    if (get<LoginGeneration>().hasEnded(command.generation)) return;

    if (result.ok) {
        trap.run([&] { handleReply(command, result.body); });
    } else {
        cclog("request {} failed: {}", command.name, result.failure);
        trap.run([&] { handleNetworkFailure(command); });
    }
    // Runs after the error handling, and also after a server error or an update notice, since none
    // of these marks the command as answered.
    if (!command.answered && command.options.onUnanswered) trap.run(command.options.onUnanswered);
}

void CommandChannel::handleNetworkFailure(const Command& command) {
    if (command.options.onError) return command.options.onError(RequestError::onNetError, "");
    get<ChannelListener>().onNetworkFailure();
}

void CommandChannel::handleReply(Command& command, const std::string& text) {
    // Catches faults of parsing and of the receiver alike. With an error handler set, the sender
    // gets the message; otherwise it goes to the trap's report.
    try {
        if (!command.onData) return openEnvelope(command, text);
        command.answered = true;
        command.onData(text);
    } catch (...) {
        const std::string message = fmt::format("Command send {} error {}", command.name, caughtMessage());
        if (command.options.onError) return command.options.onError(RequestError::onDataError, message);
        get<ErrorTrap>().report(message);
    }
}

void CommandChannel::openEnvelope(Command& command, const std::string& text) {
    const Value reply = Value::parse(text);
    // Neither an absent value nor a missing status number is an error here: both leave the command
    // unanswered without a throw.
    if (reply.absent()) return safe_print("HTTP Response " + text);
    if (!reply.at(1).isNumber()) return;

    // Position 1 holds the status and position 2 the payload or text; an optional update also has
    // its address at position 3.
    const double status = reply.at(1).num();
    if (status == envelope::kSuccess) {
        // Success counts as an answer even with an empty callback, so the unanswered handler stays
        // silent.
        command.answered = true;
        if (command.callback) command.callback(reply.at(2));
    } else if (status == envelope::kServerError) {
        cclog("request failed");
        get<ChannelListener>().onServerError(reply.at(2).text());
    } else if (status == envelope::kForcedUpdate) {
        get<ChannelListener>().onForcedUpdate(reply.at(2).text());
    } else if (status == envelope::kOptionalUpdate) {
        get<ChannelListener>().onOptionalUpdate(reply.at(2).text(), reply.at(3).text());
    }
}

}  // namespace game
