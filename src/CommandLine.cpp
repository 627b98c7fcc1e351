/*
 * Turns the command line and the settings file into checked `LaunchOptions`. Defaults are set
 * first, the parser overwrites those that were given, and only then are size, hosts and resources
 * checked. Requests that just print an answer end before these checks, so they work without the
 * resources. Problems leave as exceptions.
 */
#include "CommandLine.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>

#include "Model/TestPasscode.h"
#include "Net/Config.h"
#include "base/Numbers.h"
#include "engine/Resources.h"
#include "engine/Url.h"

namespace game {
namespace {

constexpr Int kSmallestSide = 200;
constexpr Int kLargestSide = 8000;
constexpr const char* kDefaultServer = "http://127.0.0.1:8073";

// A variable that is unset, empty or relative is passed over for the folder below home. With
// HOME=/home/me the data folder is /home/me/.local/share/ruvel; without HOME it lies below the
// working directory.
std::string xdgFolder(const char* variable, const char* belowHome) {
    const char* set = std::getenv(variable);
    if (set && *set == '/') return std::string(set) + "/ruvel";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + belowHome + "/ruvel";
}

// Takes exactly two sides, each within the limits, which are themselves allowed: 200x8000 passes,
// while 199x960 and a lone 640 are refused.
engine::Size sizeOf(const std::string& text) {
    const std::vector<Int> sides = splitWholes(text, 'x');
    const auto sensible = [](Int side) { return side >= kSmallestSide && side <= kLargestSide; };
    if (sides.size() != 2 || !std::ranges::all_of(sides, sensible)) {
        throw std::runtime_error("--size wants WIDTHxHEIGHT, such as 640x960");
    }
    return {static_cast<double>(sides[0]), static_cast<double>(sides[1])};
}

std::string hostOf(std::string url) {
    if (!engine::isWebUrl(url)) throw std::runtime_error("a server must be an http or https URL");
    while (url.ends_with('/')) url.pop_back();
    return url;
}

// Two files stand for the whole set; finding them does not prove that the others are there.
void requireResources() {
    engine::Resources resources = engine::Resources::besideProgram();
    if (!resources.find("res/ui/theme.json") || !resources.find("res/ui/skin/frame.png")) {
        throw std::runtime_error("the resources are missing beside the program; run scripts/build");
    }
}

}  // namespace

std::optional<LaunchOptions> prepareLaunch(const std::string& description, int argc, char** argv) {
    LaunchOptions options;
    Settings& settings = options.settings;
    settings.dataFolder = xdgFolder("XDG_DATA_HOME", "/.local/share");
    std::string server = kDefaultServer;
    std::string size = "640x960";

    // The options are bound to the variables by reference, so parsing writes straight into
    // `settings`, `server` and `size`. What is not given keeps its default, and `seed` stays
    // empty.
    CLI::App flags(description);
    flags.set_version_flag("--version", Config::gameVersion);
    flags.set_config("--settings", xdgFolder("XDG_CONFIG_HOME", "/.config") + "/settings.toml",
                     "A file with lines like: server = \"https://example.org\"");
    flags.allow_config_extras(false);
    flags.add_option("--server", server, "The host of both configuration endpoints")->capture_default_str();
    flags.add_option("--test-server", settings.testHost, "Another host for the test endpoint");
    flags.add_option("--data-dir", settings.dataFolder, "Where settings and updates are kept")->capture_default_str();
    flags.add_option("--size", size, "The window's size in pixels")->capture_default_str();
    flags.add_option("--seed", options.seed, "Makes chance repeatable");
    flags.add_option("--chat-constant", settings.chatClientConstant,
                     "The number that the chat server expects of a client");
    flags.add_option("--test-passcode", settings.firstTestPasscode, "A scrambled passcode of the test-server switch");
    flags.add_option("--second-test-passcode", settings.secondTestPasscode, "Another one");
    std::string passcode;
    flags.add_option("--scramble-passcode", passcode, "Prints the scrambled form of a passcode and ends");
    try {
        flags.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        flags.exit(answered);
        return std::nullopt;
    } catch (const CLI::ConfigError& error) {
        throw std::runtime_error(std::string("the settings file has a bad entry: ") + error.what());
    }
    if (!passcode.empty()) {
        std::puts(scramblePasscode(passcode).c_str());
        return std::nullopt;
    }

    options.windowPixels = sizeOf(size);
    settings.releaseHost = hostOf(server);
    // Without a test host of its own, the test endpoint shares the server's.
    settings.testHost = hostOf(settings.testHost.empty() ? server : settings.testHost);
    requireResources();
    return options;
}

}  // namespace game
