#pragma once

#include <string>
#include <vector>

#include "engine/Audio.h"

namespace game {

class RecordingAudio final : public engine::Audio {
public:
    void playMusic(const std::string& path) override { music = path; }
    void stopMusic() override { music.clear(); }
    void playEffect(const std::string& path) override { effects.push_back(path); }
    void stopEffects() override { ++effectStops; }

    /// The music that plays; "" for none.
    std::string music;
    /// Every effect played so far.
    std::vector<std::string> effects;
    int effectStops = 0;
};

}  // namespace game
