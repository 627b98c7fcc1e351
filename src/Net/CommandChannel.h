#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Module.h"
#include "base/Value.h"

namespace engine {
struct HttpResult;
}

namespace game {

using Params = std::vector<Value>;
using ReplyHandler = std::function<void(const Payload&)>;

enum class RequestError {
    /// The network failed; there is no text.
    onNetError,
    /// Decoding the reply, or the sender's callback, threw.
    onDataError,
};

struct SendOptions {
    /// Takes the place of the network alert and of the error trap.
    std::function<void(RequestError kind, const std::string& text)> onError;
    bool noLoading = false;
    /// Called last whenever a command ends without its callback having run, unless the login has ended.
    std::function<void()> onUnanswered;
};

/// What the channel has to show. Provided to the context by the UI.
class ChannelListener {
public:
    virtual ~ChannelListener() = default;
    virtual void showLoading() = 0;
    /// Closes the loading alert if it is on screen, and no other alert.
    virtual void closeLoading() = 0;
    virtual void onNetworkFailure() = 0;
    virtual void onServerError(const std::string& text) = 0;
    virtual void onForcedUpdate(const std::string& text) = 0;
    virtual void onOptionalUpdate(const std::string& text, const std::string& url) = 0;
};

/// Carries every request to the servers. Callbacks come on a later frame, run protected, and never come once the
/// login they were sent under has ended.
class CommandChannel : public Module {
public:
    using TextHandler = std::function<void(const std::string&)>;

    using Module::Module;

    /// Sends a command with the session. The callback, which may be empty, gets the payload of a successful envelope.
    /// While no server is chosen nothing is sent, and the command ends as a network failure.
    void sendCommand(const std::string& name, ReplyHandler callback, Params params = {}, SendOptions options = {});
    /// The same without user id and session key, for the game login.
    void sendCommandG(const std::string& name, ReplyHandler callback, Params params = {}, SendOptions options = {});
    /// A raw request: `onData` gets the reply text as it is.
    void doSend(const std::string& url, const std::string& body, TextHandler onData, SendOptions options = {});

private:
    struct Command;

    void doSendUserCommand(const std::string& name, const std::string& body, ReplyHandler callback,
                           SendOptions options);
    void post(const std::string& url, const std::string& body, const std::shared_ptr<Command>& command);
    void complete(Command& command, const engine::HttpResult& result);
    void handleNetworkFailure(const Command& command);
    void handleReply(Command& command, const std::string& text);
    void openEnvelope(Command& command, const std::string& text);
};

}  // namespace game
