#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {
int opened = 0;
}

// A test outside the mixer's test binary that opens the mixer, however it does, fails and gets no
// mixer.
TEST(MixerGuardTest, OpeningTheMixerElsewhereFails) {
    EXPECT_NONFATAL_FAILURE(opened = Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 128), "opens the mixer");
    EXPECT_EQ(opened, -1);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}
