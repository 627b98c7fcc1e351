#pragma once

#include <memory>

#include "engine/Audio.h"

namespace engine {

class Resources;

/// Plays on the system's sound device, and is silent when there is none.
class MixerAudio final : public Audio {
public:
    explicit MixerAudio(Resources& resources);
    ~MixerAudio() override;

    void playMusic(const std::string& path) override;
    void stopMusic() override;
    void playEffect(const std::string& path) override;
    /// Also forgets the decoded effects, so that updated files are read anew.
    void stopEffects() override;

private:
    struct Device;

    Resources& resources_;
    std::unique_ptr<Device> device_;
};

}  // namespace engine
