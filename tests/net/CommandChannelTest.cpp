/*
 * Sends commands through a CommandChannel over a scripted HTTP layer and checks the posted form,
 * the handling of each reply and the alerts shown. Requests stay held until a test calls
 * http.reply or http.fail, and wait lets time pass in between. Callbacks and alerts add notes in
 * the order they happen; takeNotes returns that list, so its order is checked as well. Errors
 * caught by the trap are read with takeErrors.
 */
#include "Model/User.h"
#include "base/LoginGeneration.h"
#include "tests/support/RuntimeFixture.h"

namespace game {
namespace {

class CommandChannelTest : public RuntimeFixture {
protected:
    // Replaces any onUnanswered passed in, so a test sees for each request whether it ended
    // without a usable answer.
    void send(SendOptions options = {}) {
        options.onUnanswered = noting("unanswered");
        channel.sendCommand(
            "getBag", [this](const Payload& payload) { note(payload.dump()); }, {}, options);
    }
    // The text is noted for data errors only; a net error leaves just its name.
    SendOptions withErrorHandler() {
        return {.onError = [this](RequestError kind, const std::string& text) {
            note(kind == RequestError::onNetError ? "onNetError" : "onDataError: " + text);
        }};
    }

    CommandChannel& channel = get<CommandChannel>();
};

TEST_F(CommandChannelTest, PostsTheFormInOrderWithEveryValueEncoded) {
    channel.sendCommand("rename", {}, {7, "a&b=ü +%"});
    channel.sendCommandG("loginAccount", {});
    EXPECT_EQ(http.oldest().url, "http://game/3");
    EXPECT_EQ(http.held.at(0).body,
              "cmd=c&ver=3.0.10&func=rename&uid=42&uidkey=secret&platform=local"
              "&param=%5B7%2C%22a%26b%3D%C3%BC%20%2B%25%22%5D&lan=de");
    // A command sent with sendCommandG goes out without uid and uidkey, and missing parameters
    // become an empty object.
    EXPECT_EQ(http.held.at(1).body, "cmd=g&ver=3.0.10&func=loginAccount&platform=local&param=%7B%7D&lan=de");
}

TEST_F(CommandChannelTest, OpensEachKindOfEnvelope) {
    // A reply is a list led by a number. 1 hands the payload on as it is, even one that looks like
    // an error itself. 0, 2 and 3 raise an alert, and what fits none of these, such as "1" as a
    // string, is just unanswered. The error handler is not called in any of these cases.
    const std::vector<std::pair<std::string, Notes>> cases{
        {R"([1, [0, "nein"]])", {R"([0,"nein"])"}},
        {R"([0, "x"])", {"server error: x", "unanswered"}},
        {R"([2, "neu"])", {"forced update: neu", "unanswered"}},
        {R"([3, "neu", "http://u"])", {"optional update: neu at http://u", "unanswered"}},
        {R"(["1", [1]])", {"unanswered"}},
        {"[4]", {"unanswered"}},
        {"[]", {"unanswered"}},
        {"null", {"unanswered"}},
    };
    for (const auto& [reply, expected] : cases) {
        send(withErrorHandler());
        http.reply(reply);
        EXPECT_EQ(takeNotes(), expected) << reply;
    }
}

TEST_F(CommandChannelTest, ShowsLoadingOnlyForASlowReply) {
    send();
    // Just short of the 2 after which the loading alert appears.
    wait(1.9);
    http.reply("[1, 1]");
    send({.noLoading = true});
    wait(5);
    http.reply("[1, 2]");
    send();
    wait(2);
    http.fail();
    // The first two requests leave only their payloads. The third shows the alert, and its failure
    // closes that before the network alert opens.
    EXPECT_EQ(takeNotes(), (Notes{"1", "2", "loading", "loading closed", "network alert", "unanswered"}));
}

TEST_F(CommandChannelTest, FailuresGoToTheErrorHandlerOrElseToTheTrap) {
    send(withErrorHandler());
    http.fail();
    send(withErrorHandler());
    http.reply("<html>secret");
    // The message names the command and the fault but does not quote the reply.
    EXPECT_EQ(takeNotes(), (Notes{"onNetError", "unanswered",
                                  "onDataError: Command send getBag error invalid JSON (101)", "unanswered"}));
    EXPECT_EQ(takeErrors(), Notes{});

    // An exception from the reply handler goes to the trap. The request did get its answer, so
    // "unanswered" is not noted.
    channel.sendCommand("getBag", [](const Payload&) { throw std::runtime_error("broken"); }, {},
                        {.onUnanswered = noting("unanswered")});
    http.reply("[1, [1]]");
    EXPECT_EQ(takeErrors(), Notes{"Command send getBag error broken"});
    EXPECT_EQ(takeNotes(), Notes{});
}

TEST_F(CommandChannelTest, AReplyToAnEndedLoginOnlyClearsItsLoadingAlert) {
    send();
    wait(2);
    send();
    // Two requests are in flight here, one with its loading alert showing. The second must not
    // open another, and neither result reaches its callbacks.
    get<LoginGeneration>().end();
    wait(2);
    http.reply("[1, [1]]");
    http.fail();
    EXPECT_EQ(takeNotes(), (Notes{"loading", "loading closed"}));
}

TEST_F(CommandChannelTest, SendsNothingWhileNoServerIsChosen) {
    get<User>().server.reset();
    send(withErrorHandler());
    EXPECT_EQ(http.inFlight(), 0);
    // Long enough for a loading alert, which must not appear for a request that was never sent.
    wait(3);
    EXPECT_EQ(takeNotes(), (Notes{"onNetError", "unanswered"}));
}

}  // namespace
}  // namespace game
