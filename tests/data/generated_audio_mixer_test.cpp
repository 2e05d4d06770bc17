// The generated run folder's sounds and songs load through the game's own loaders, into an open
// mixer.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <string>

#include "audio/audio_system.h"
#include "data/generated_data_fixture.h"
#include "frame/settings.h"

using AudioGeneratedDataTest = GeneratedDataTest;

TEST_F(AudioGeneratedDataTest, EverySoundAndSongLoads) {
    // Opens the mixer at 22050 Hz with signed 16-bit little-endian stereo samples and a 128-sample
    // chunk; zero means it opened.
    ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 128), 0) << Mix_GetError();
    cAudioSystem* audio = cAudioSystem::Instance();
    ASSERT_EQ(audio->LoadSamples(), 0);
    // One expected sample count per sound group, in group order.
    const int expected[SoundGroupCount] = {1, 1, 1, 1, 1, 3, 2, 3, 2, 1};
    for (int g = 0; g < SoundGroupCount; ++g) EXPECT_EQ(audio->sampleGroups[g].Count(), expected[g]) << g;
    // The samples are freed before the songs are tried.
    for (cSampleGroup& g : audio->sampleGroups) g.FreeAll();

    cSettings* settings = cSettings::Instance();
    ASSERT_GE(settings->songCount, 3);
    ASSERT_EQ(settings->songs.size(), static_cast<size_t>(settings->songCount));
    for (const cSong& song : settings->songs) {
        // The path is relative to the run folder the fixture changed into.
        Mix_Music* music = Mix_LoadMUS(("audio/" + song.file).c_str());
        EXPECT_NE(music, nullptr) << song.file << ": " << Mix_GetError();
        if (music) Mix_FreeMusic(music);
        // The caption must fit 53 characters and use only ASCII 32 to 95, space through
        // underscore, so lowercase letters fail.
        std::string caption = song.text3 + " - " + song.text2;
        EXPECT_LE(caption.size(), 53u) << caption;
        for (char c : caption) EXPECT_TRUE(c >= 32 && c <= 95) << caption;
    }
    Mix_CloseAudio();
}
