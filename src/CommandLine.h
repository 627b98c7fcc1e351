#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Settings.h"
#include "engine/Geometry.h"

namespace game {

struct LaunchOptions {
    Settings settings;
    engine::Size windowPixels{640, 960};
    std::optional<std::uint64_t> seed;

    std::string storageFile() const { return settings.dataFolder + "/storage.json"; }
};

/// Reads the flags and the settings file and checks that the resources are there. Throws a
/// one-line message when something is wrong; gives nothing when --help or --version has been answered.
std::optional<LaunchOptions> prepareLaunch(const std::string& description, int argc, char** argv);

}  // namespace game
