/*
 * Plays and stops good, damaged and absent sound files, once with an unknown SDL audio driver and
 * once with the dummy one, and checks which paths are reported as missing.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/Resources.h"
#include "engine/sdl/MixerAudio.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

TEST(MixerAudio, SurvivesBadFilesWithAndWithoutADeviceAndNamesTheMissingOnes) {
    const game::TempFolder folder;
    folder.write("damaged.mp3", "not a sound");
    for (const char* driver : {"no such driver", "dummy"}) {
        ::setenv("SDL_AUDIODRIVER", driver, true);
        // Made anew for each driver, so the list of missing files starts empty.
        Resources resources = Resources::besideProgram();
        resources.putFirst(folder.path());
        MixerAudio audio(resources);
        for (const char* path : {"res/sound/coin.mp3", "damaged.mp3", "absent.mp3"}) {
            audio.playMusic(path);
            audio.playEffect(path);
        }
        audio.stopMusic();
        audio.stopEffects();
        audio.playEffect("res/sound/coin.mp3");
        // The damaged file exists and is not listed; the absent one is listed once though it was
        // asked for twice.
        EXPECT_THAT(resources.missing(), testing::ElementsAre("absent.mp3")) << driver;
    }
}

}  // namespace
}  // namespace engine
