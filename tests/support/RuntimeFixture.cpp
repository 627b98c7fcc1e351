/*
 * Binds the test doubles into a context, logs a user in and moves time by hand. The scheduler
 * reads nothing from real time here: a test calls wait to run a frame and then takes the notes and
 * errors it caused.
 */
#include "tests/support/RuntimeFixture.h"

#include "Model/User.h"
#include "base/ErrorTrap.h"
#include "base/Scheduler.h"

namespace game {

RuntimeFixture::RuntimeFixture() {
    context.provide<Settings>(settings);
    context.provide<engine::Clock>(clock);
    context.provide<engine::Storage>(storage);
    context.provide<engine::SecretStore>(noSecretStore);
    context.provide<engine::Resources>(resources);
    context.provide<engine::Http>(http);
    context.provide<engine::NativeBridge>(bridge);
    context.provide<ChannelListener>(*this);

    User& user = get<User>();
    user.uid = 42;
    user.uidkey = "secret";
    user.server = ServerEntry{.index = 3, .name = "Eichwald", .url = "http://game/3"};
}

RuntimeFixture::~RuntimeFixture() {
    EXPECT_EQ(takeErrors(), Notes{});
}

void RuntimeFixture::wait(double seconds) {
    // The clock moves first, so that native answers and due tasks both see the new time.
    clock.advance(seconds);
    bridge.poll();
    get<Scheduler>().update();
}

RuntimeFixture::Notes RuntimeFixture::takeErrors() {
    Notes messages;
    // The cursor outlives the call, so an error is handed out once. Without a line break, find
    // gives npos and substr keeps the whole message.
    for (const Notes& errors = get<ErrorTrap>().errors(); errorsTaken_ < errors.size(); ++errorsTaken_) {
        messages.push_back(errors[errorsTaken_].substr(0, errors[errorsTaken_].find('\n')));
    }
    return messages;
}

}  // namespace game
