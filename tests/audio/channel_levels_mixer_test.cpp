// The game's integer position effect against SDL_mixer's own float one, both run by the mixer
// over a held device, so that the two outputs can be compared sample by sample.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "audio/channel_levels.h"
#include "support/held_audio_device.h"
#include "support/sdl_fixture.h"

namespace {

class AudioChannelLevelsTest : public cSdlTest {
protected:
    void SetUp() override {
        cSdlTest::SetUp();
        HoldAudioDevice(true);
        ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 128), 0);
        Mix_AllocateChannels(1);
        Mix_Volume(0, MIX_MAX_VOLUME);  // the channel's own volume leaves the effect's output as it is
    }
    void TearDown() override {
        Mix_CloseAudio();
        HoldAudioDevice(false);
        cSdlTest::TearDown();
    }

    // Everything the mixer makes of the chunk on channel 0, buffer by buffer, with whatever effect
    // the caller put on the channel after starting it.
    template <typename PutEffect>
    std::vector<Sint16> Mixed(Mix_Chunk* chunk, PutEffect putEffect) {
        EXPECT_EQ(Mix_PlayChannel(0, chunk, 0), 0);
        putEffect();
        std::vector<Sint16> out;
        std::vector<Uint8> buffer(static_cast<size_t>(HeldAudioBufferBytes()));
        while (Mix_Playing(0)) {
            EXPECT_TRUE(MixHeldAudio(buffer.data(), static_cast<int>(buffer.size())));
            const Sint16* s = reinterpret_cast<const Sint16*>(buffer.data());
            out.insert(out.end(), s, s + buffer.size() / 2);
        }
        Mix_HaltChannel(0);
        return out;
    }
};

}  // namespace

TEST_F(AudioChannelLevelsTest, MixesAsTheMixersOwnPositionEffectWithinOneStep) {
    // Silence, the full scale both ways, the smallest steps, and a spread of everything between.
    std::vector<Sint16> samples = {0, 0, 32767, -32768, 1, -1, 2, -2, 32766, -32767, 16384, -16384, 255, -256};
    std::srand(4);
    while (samples.size() < 2 * 128 * 3 + 10) samples.push_back(static_cast<Sint16>(std::rand() % 65536 - 32768));
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples.data()), static_cast<Uint32>(samples.size() * 2));
    ASSERT_NE(chunk, nullptr);

    struct Case {
        int left, right, distance;
    };
    // The edges of each level (0, 127, 254, 255), the pairs the game makes (left and right add up
    // to 254) and distances from none to silence.
    const Case cases[] = {{127, 127, 0},   {255, 255, 0},   {0, 254, 0},     {254, 0, 0},     {255, 0, 255},
                          {127, 127, 127}, {115, 139, 107}, {134, 120, 0},   {64, 190, 249},  {0, 254, 252},
                          {254, 0, 253},   {1, 253, 1},     {255, 255, 254}, {200, 54, 204},  {127, 127, 255},
                          {0, 0, 0},       {255, 1, 2},     {106, 148, 204}, {133, 121, 100}, {90, 164, 37}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "left " << c.left << ", right " << c.right << ", distance " << c.distance);
        std::vector<Sint16> theirs = Mixed(chunk, [&] {
            Mix_SetPanning(0, static_cast<Uint8>(c.left), static_cast<Uint8>(c.right));
            Mix_SetDistance(0, static_cast<Uint8>(c.distance));
        });
        cChannelLevels levels;
        levels.Set(c.left, c.right, c.distance);
        std::vector<Sint16> ours = Mixed(chunk, [&] {
            levels.registered = Mix_RegisterEffect(0, ApplyChannelLevels, ChannelLevelsRemoved, &levels) != 0;
        });
        EXPECT_FALSE(levels.registered) << "the mixer drops the effect with the sound";
        ASSERT_EQ(theirs.size(), ours.size());
        ASSERT_GE(ours.size(), samples.size());
        int worst = 0;
        int same = 0;
        for (size_t i = 0; i < ours.size(); ++i) {
            worst = std::max(worst, std::abs(ours[i] - theirs[i]));
            same += ours[i] == theirs[i] ? 1 : 0;
        }
        EXPECT_LE(worst, 1);
        // Truncated as the float is, most samples come out the same to the bit.
        EXPECT_GT(same, static_cast<int>(ours.size()) * 3 / 4);
        // The silent sample stays silent, and full levels at no distance change nothing.
        EXPECT_EQ(ours[0], 0);
        if (c.left == 255 && c.distance == 0) {
            EXPECT_EQ(ours[2], 32767);
        }
    }
    Mix_FreeChunk(chunk);
}

// The desktop scales four frames at a time with SSE2, the handheld one at a time: both must give
// the same samples, so that the mixer test above speaks for the handheld's form too.
TEST(ChannelLevelsTest, FourAtATimeAndOneAtATimeGiveTheSameSamples) {
    std::vector<Sint16> samples = {0, 1, -1, 32767, -32768, 2, -2, 16383, -16384};
    std::srand(8);
    while (samples.size() < 2 * 37) samples.push_back(static_cast<Sint16>(std::rand() % 65536 - 32768));
    const int levels[] = {0, 1, 64, 127, 128, 200, 254, 255};
    const int distances[] = {0, 1, 107, 204, 252, 255};
    for (int left : levels)
        for (int right : levels)
            for (int distance : distances) {
                cChannelLevels l;
                l.Set(left, right, distance);
                std::vector<Sint16> one = samples, four = samples;
                // An odd number of frames: the last ones after the groups of four go one at a time.
                ScaleStereoFrames(one.data(), 37, l.leftGain, l.rightGain, false);
                ScaleStereoFrames(four.data(), 37, l.leftGain, l.rightGain, true);
                ASSERT_EQ(one, four) << left << ", " << right << ", " << distance;
            }
}
