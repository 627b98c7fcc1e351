/*
 * Runs the game client without a window, driven by text commands: each line read from standard
 * input is answered by one dumped reply on standard output, until the input ends. The services are
 * built first and handed to the client, whose waiting callback goes back to the HTTP service.
 */
#include <iostream>

#include "CommandLine.h"
#include "engine/Audio.h"
#include "engine/CurlHttp.h"
#include "engine/DesktopSecretStore.h"
#include "engine/Storage.h"
#include "engine/sdl/DesktopBridge.h"
#include "tools/drive/Commands.h"
#include "tools/drive/HeadlessClient.h"
#include "tools/drive/PatientNetwork.h"

namespace game {
namespace {

constexpr double kPatienceSeconds = 1;

class Silence final : public engine::Audio {
    void playMusic(const std::string&) override {}
    void stopMusic() override {}
    void playEffect(const std::string&) override {}
    void stopEffects() override {}
};

void drive(const LaunchOptions& options) {
    engine::VirtualClock clock(engine::SystemClock().wallTime());
    engine::CurlHttp http;
    PatientNetwork network;
    Silence audio;
    engine::Storage storage(options.storageFile());
    // Runs of the tool keep their keys in their data folders, out of the desktop's secret store.
    engine::DesktopSecretStore secrets;
    engine::DesktopBridge bridge;
    // Declared after the services so that it is destroyed before them.
    HeadlessClient client({clock, http, network, audio, storage, secrets, bridge, options.settings,
                           options.windowPixels, options.seed.value_or(engine::Random::freshSeed()),
                           [&http] { http.awaitNewRequests(kPatienceSeconds); }});
    // The flush by endl lets a program on the other end of a pipe read each answer before it sends
    // the next command.
    for (std::string line; std::getline(std::cin, line);) std::cout << answerCommand(client, line).dump() << std::endl;
}

}  // namespace
}  // namespace game

int main(int argc, char** argv) {
    try {
        const auto options = game::prepareLaunch("The client without a window; see tools/drive/README.md", argc, argv);
        if (options) game::drive(*options);
        return 0;
    } catch (const std::exception& error) {
        // Errors go to standard error, which keeps them apart from the answers.
        std::cerr << "drive: " << error.what() << '\n';
        return 1;
    }
}
