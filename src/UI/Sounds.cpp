/*
 * Plays music and effects according to two settings kept in storage as "1" or "0". The settings
 * are read from storage each time they are needed, so there is no second copy to keep in step.
 */
#include "UI/Sounds.h"

#include "base/Numbers.h"
#include "engine/Audio.h"
#include "engine/Storage.h"

namespace game {
namespace {

constexpr const char* kMusicKey = "music";
constexpr const char* kEffectKey = "effect";
constexpr std::string_view kGameMusic = "bg2";

std::string fileOf(std::string_view sound) {
    return "res/sound/" + std::string(sound) + ".mp3";
}

}  // namespace

void Sounds::loadSettings() {
    loaded_ = true;
    for (const char* key : {kMusicKey, kEffectKey}) {
        if (get<engine::Storage>().get(key).empty()) get<engine::Storage>().set(key, "1");
    }
}

bool Sounds::musicOn() const {
    return tonum(get<engine::Storage>().get(kMusicKey)) == 1;
}

bool Sounds::effectsOn() const {
    return tonum(get<engine::Storage>().get(kEffectKey)) == 1;
}

void Sounds::setMusic(bool on) {
    // Stored first, because applyMusicSetting() reads the setting back to decide between playing
    // and stopping.
    get<engine::Storage>().set(kMusicKey, on ? "1" : "0");
    applyMusicSetting();
}

void Sounds::setEffects(bool on) {
    get<engine::Storage>().set(kEffectKey, on ? "1" : "0");
    if (!on) get<engine::Audio>().stopEffects();
}

void Sounds::playGameMusic() const {
    // Before loadSettings() has run, a setting may still be missing, so nothing is started.
    if (loaded_ && musicOn()) applyMusicSetting();
}

void Sounds::applyMusicSetting() const {
    if (!musicOn()) return get<engine::Audio>().stopMusic();
    get<engine::Audio>().playMusic(fileOf(kGameMusic));
}

void Sounds::playEffect(std::string_view name) const {
    // An empty name is allowed and plays nothing.
    if (!name.empty() && effectsOn()) get<engine::Audio>().playEffect(fileOf(name));
}

}  // namespace game
