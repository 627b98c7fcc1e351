/*
 * Plays one piece of music and overlapping effects through SDL_mixer. The constructor opens the
 * sound device, and device_ stays null when that fails, which the playing and stopping methods
 * test. Paths are resolved through Resources first; effects then stay decoded in a map, while new
 * music replaces the old.
 */
#include "engine/sdl/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

#include "engine/Resources.h"

namespace engine {
namespace {

constexpr int kSamplesPerSecond = 44100;
constexpr int kStereo = 2;
constexpr int kSamplesPerBuffer = 1024;
constexpr int kForever = -1;
constexpr int kAnyChannel = -1;

struct Release {
    void operator()(SDL_RWops* file) const { SDL_RWclose(file); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
};

/// Opens the file itself, because the mixer leaks one of its own that it fails to decode.
Mix_Chunk* loadEffect(const std::string& path) {
    const std::unique_ptr<SDL_RWops, Release> file(SDL_RWFromFile(path.c_str(), "rb"));
    // SDL_FALSE leaves the closing to `file`; the effect is decoded whole, so it does not need the
    // file afterwards.
    return Mix_LoadWAV_RW(file.get(), SDL_FALSE);
}

}  // namespace

/// Releasing a sound also stops it.
struct MixerAudio::Device {
    std::unique_ptr<Mix_Music, Release> music;
    std::map<std::string, std::unique_ptr<Mix_Chunk, Release>> effects;
};

MixerAudio::MixerAudio(Resources& resources) : resources_(resources) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    if (Mix_OpenAudio(kSamplesPerSecond, MIX_DEFAULT_FORMAT, kStereo, kSamplesPerBuffer) == 0) {
        device_ = std::make_unique<Device>();
    } else {
        // Balances the SDL_InitSubSystem above, since the destructor does nothing without a
        // device.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

MixerAudio::~MixerAudio() {
    if (!device_) return;
    // The sounds have to be freed while the mixer is still open.
    device_.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::playMusic(const std::string& path) {
    const std::optional<std::string> file = resources_.find(path);
    if (!file || !device_) return;
    device_->music.reset(Mix_LoadMUS(file->c_str()));
    if (device_->music) Mix_PlayMusic(device_->music.get(), kForever);
}

void MixerAudio::stopMusic() {
    if (device_) device_->music.reset();
}

void MixerAudio::playEffect(const std::string& path) {
    const std::optional<std::string> file = resources_.find(path);
    if (!file || !device_) return;
    // A failed load leaves a null entry, so the next request tries again.
    auto& effect = device_->effects[*file];
    if (!effect) effect.reset(loadEffect(*file));
    if (effect) Mix_PlayChannel(kAnyChannel, effect.get(), 0);
}

void MixerAudio::stopEffects() {
    if (device_) device_->effects.clear();
}

}  // namespace engine
