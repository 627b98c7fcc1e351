#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>

#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "standin/HttpFront.h"
#include "standin/Server.h"

namespace {

constexpr int kDefaultPort = 8073;
constexpr int kHighestPort = 65535;

/// Must run before any thread starts, since threads inherit the mask.
sigset_t holdBackEndSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void serve(int port, standin::Settings settings) {
    const sigset_t endSignals = holdBackEndSignals();
    const engine::SystemClock clock;
    engine::Resources resources = engine::Resources::besideProgram();

    standin::HttpFront front(port);
    settings.address.url = front.url();
    standin::Server server(clock, resources, std::move(settings));
    front.start(server);
    fmt::print("listening on {}\n", front.url());
    std::fflush(stdout);

    int received = 0;
    sigwait(&endSignals, &received);
    front.stop();
}

}  // namespace

int main(int argc, char** argv) try {
    int port = kDefaultPort;
    standin::Settings settings{.seed = engine::Random::freshSeed()};

    CLI::App app("A local stand-in for the game's servers.");
    app.add_option("--port", port, "Port on 127.0.0.1; 0 picks a free one")
        ->check(CLI::Range(0, kHighestPort))
        ->capture_default_str();
    app.add_option("--data-dir", settings.dataDir, "Folder of the ledger; without one nothing is saved");
    app.add_option("--seed", settings.seed, "Makes fights and drops repeatable");
    CLI11_PARSE(app, argc, argv);

    serve(port, std::move(settings));
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "standin: {}\n", error.what());
    return 1;
}
