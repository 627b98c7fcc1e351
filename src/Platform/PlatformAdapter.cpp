/*
 * Trades a store session for the game's own: with both login fields filled it asks the game
 * server, and the reply leads either to `done` or to a toast and `onRefused`.
 */
#include "Platform/PlatformAdapter.h"

#include "Model/User.h"
#include "Net/CommandChannel.h"
#include "Net/Config.h"
#include "Platform/PlatformHost.h"

namespace game {

void PlatformAdapter::forgetSession() {
    login_id.reset();
    login_session.reset();
}

void PlatformAdapter::loginAccount(LoginDone done, std::function<void()> onRefused) {
    // Both callbacks are dropped on this path, so whoever completes the store login has to start
    // the exchange again.
    if (!hasSession()) return doLogin();
    const auto onReply = [this, done = std::move(done), onRefused = std::move(onRefused)](const Payload& reply) {
        get<PlatformHost>().closeLoading();
        if (reply.at(1).num() != 1) {
            get<PlatformHost>().toast(reply.at(2).text());
            if (onRefused) onRefused();
            return;
        }
        const GameLogin login = GameLogin::from(reply);
        get<User>().uidkey = login.uidkey;
        done(login);
    };
    get<CommandChannel>().sendCommandG("loginAccount", onReply,
                                       {get<Config>().platformType, *login_id, *login_session});
}

}  // namespace game
