#pragma once

#include <cstdint>
#include <string>

namespace game {

/// What differs from one deployment or installation to the next.
struct Settings {
    /// Scheme, host and port of the release and the test configuration endpoint, such as "https://example.org".
    std::string releaseHost;
    std::string testHost;

    /// The app's own writable folder.
    std::string dataFolder;

    /// The scrambled passcodes of the login screen's hidden test mode. An empty one matches nothing.
    std::string firstTestPasscode;
    std::string secondTestPasscode;

    /// By which the chat server recognises a client of this game.
    std::int32_t chatClientConstant = 0;

    /// The path of a file or folder directly inside the data folder; throws when that is not set.
    std::string dataPath(const std::string& name) const;
};

}  // namespace game
