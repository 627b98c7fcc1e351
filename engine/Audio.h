#pragma once

#include <string>

namespace engine {

/// Paths are resource paths. A sound that cannot be played is left out.
class Audio {
public:
    virtual ~Audio() = default;
    /// Loops, replacing any music that plays.
    virtual void playMusic(const std::string& path) = 0;
    virtual void stopMusic() = 0;
    virtual void playEffect(const std::string& path) = 0;
    virtual void stopEffects() = 0;
};

}  // namespace engine
