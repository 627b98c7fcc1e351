/*
 * Runs the local server as a program: it reads the options, opens an HTTP port and a chat port,
 * and serves until SIGTERM or SIGINT arrives. The fronts are created first because their addresses
 * go into the settings, then the Server takes those settings, and the chat room shares the
 * server's world. Chat work is passed through the HTTP front, so that both sides take turns on
 * that world.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>

#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "standin/ChatFront.h"
#include "standin/ChatRoom.h"
#include "standin/HttpFront.h"
#include "standin/Server.h"

namespace {

constexpr int kDefaultPort = 8073;
constexpr int kHighestPort = 65535;
/// The chat's port follows from the other one, so that clients find it again after a restart.
constexpr int kChatPortOffset = 1000;

/// Must run before any thread starts, since threads inherit the mask.
sigset_t holdBackEndSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    // A blocked signal stays pending until sigwait takes it. Unblocked, it would end the process
    // on the spot, without the orderly stop.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void serve(int port, std::int32_t chatConstant, standin::Settings settings) {
    const sigset_t endSignals = holdBackEndSignals();
    const engine::SystemClock clock;
    engine::Resources resources = engine::Resources::besideProgram();

    standin::HttpFront front(port);
    // With --port 0 the real port is known only once the front exists, so the chat's port is
    // derived from front.port() and not from the option: 8073 gives 9073.
    standin::ChatFront chatFront(front.port() + kChatPortOffset);
    settings.address = {front.url(), chatFront.address()};
    standin::Server server(clock, resources, std::move(settings));
    standin::ChatRoom room(server.world(), clock, chatConstant);
    front.start(server);
    chatFront.start(room, [&front](const std::function<void()>& work) { front.exclusively(work); });
    fmt::print("listening on {}\n", front.url());
    // Output to a pipe is buffered in blocks, so without the flush a program waiting for this line
    // would not see it while the server runs.
    std::fflush(stdout);

    int received = 0;
    sigwait(&endSignals, &received);
    // The chat stops first because its work runs through the HTTP front. Both must stop here,
    // since room and server are declared later and so are destroyed before the fronts.
    chatFront.stop();
    front.stop();
}

}  // namespace

int main(int argc, char** argv) try {
    int port = kDefaultPort;
    std::int32_t chatConstant = 0;
    standin::Settings settings{.seed = engine::Random::freshSeed()};

    CLI::App app("A local stand-in for the game's servers.");
    app.add_option("--port", port, "Port on 127.0.0.1; 0 picks a free one")
        ->check(CLI::Range(0, kHighestPort))
        ->capture_default_str();
    app.add_option("--data-dir", settings.dataDir, "Folder of the ledger; without one nothing is saved");
    app.add_option("--seed", settings.seed, "Makes fights and drops repeatable");
    app.add_option("--chat-constant", chatConstant, "The number that the chat expects of a client");
    // The macro returns from main itself, after --help as well as after a bad option.
    CLI11_PARSE(app, argc, argv);

    serve(port, chatConstant, std::move(settings));
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "standin: {}\n", error.what());
    return 1;
}
