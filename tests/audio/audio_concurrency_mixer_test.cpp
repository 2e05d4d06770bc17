#include <SDL.h>
#include <gtest/gtest.h>

#include "audio_fixture.h"
#include "frame/numeric.h"

using AudioConcurrencyTest = cAudioTest;

// Built with ThreadSanitizer in CI: the mixer thread keeps reporting ended effects and a short
// song while the main thread starts effects, drains the queue every frame and now and then
// halts playing channels, whose reports then come from the main thread inside the mixer.
TEST_F(AudioConcurrencyTest, ShortEffectsEndingOnTheMixerThreadWhileFramesRun) {
    const char* shortSounds[] = {"gun2", "gun3", "gun4", "explosion1", "explosion2", "explosion3", "click"};
    for (const char* name : shortSounds) WriteWav(std::string("audio/") + name + ".wav", 8);
    ASSERT_EQ(audio->Open(), 0);
    SetPlaylist({Song("short.wav", "BAND", "TITLE", 30)});
    audio->PlayNextSong();
    SeedRandom(7);

    int started = 0;
    const Uint32 start = SDL_GetTicks();
    for (int frame = 0; frame < 500 && SDL_GetTicks() - start < 2000; ++frame) {
        for (int i = 0; i < 3; ++i) {
            int group = i == 0 ? SoundGun : (i == 1 ? SoundExplosion : SoundCursorDown);
            cVector2 where(RandomFloat(4000.0f) - 2000.0f, 100.0f);
            int channel = group == SoundCursorDown ? audio->PlayOmniPresent(group, -1)
                                                   : audio->PlayStationary(group, where, -1);
            if (channel >= 0) ++started;
        }
        if (frame % 50 == 49) audio->StopAllChannels();
        audio->Update(4);
        SDL_Delay(3);
    }
    EXPECT_GT(started, cAudioSystem::ChannelCount) << "channels were never given back";

    // Everything left ends by itself and is freed by the updates after it.
    EXPECT_TRUE(WaitFor([this] {
        audio->Update(4);
        return BusyChannels() == 0;
    }));
}
