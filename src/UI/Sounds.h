#pragma once

#include <string_view>

#include "base/Module.h"

namespace game {

/// The music and the effects, and the two stored settings that switch them. Sounds are named without folder and
/// extension.
class Sounds : public Module {
public:
    using Module::Module;

    /// At game entry: a setting that was never stored becomes "on".
    void loadSettings();
    bool musicOn() const;
    bool effectsOn() const;
    /// Stores the setting and starts or stops the game's music.
    void setMusic(bool on);
    /// Stores the setting; switching off silences what plays.
    void setEffects(bool on);

    /// Starts the game's music if that is on and a game has been entered in this run.
    void playGameMusic() const;
    /// Starts or stops the music as the stored setting says.
    void applyMusicSetting() const;
    void playEffect(std::string_view name) const;

private:
    bool loaded_ = false;
};

}  // namespace game
