#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "audio_fixture.h"
#include "frame/numeric.h"
#include "support/held_audio_device.h"
#include "support/held_audio_lock.h"

using AudioSystemTest = cAudioTest;

TEST_F(AudioSystemTest, OpenLoadsSixteenChunksIntoTheTenGroups) {
    ASSERT_EQ(audio->Open(), 0);
    const int counts[SoundGroupCount] = {1, 1, 1, 1, 1, 3, 2, 3, 2, 1};
    for (int g = 0; g < SoundGroupCount; ++g) EXPECT_EQ(audio->sampleGroups[g].Count(), counts[g]) << "group " << g;
    // Cursor up and down read the same file but each own a chunk.
    EXPECT_NE(audio->sampleGroups[SoundCursorDown].Get(0), audio->sampleGroups[SoundCursorUp].Get(0));
}

TEST_F(AudioSystemTest, OpenFailsWithoutTheNeverPlayedChopperSound) {
    ASSERT_EQ(std::remove("audio/chopper1.wav"), 0);
    EXPECT_EQ(audio->Open(), 1);
    EXPECT_EQ(audio->sampleGroups[SoundSplat].Count(), 2);  // loaded before the failure, kept for Close
    EXPECT_EQ(audio->sampleGroups[SoundChopper].Count(), 0);
    EXPECT_EQ(audio->Close(), 0);
    for (const cSampleGroup& g : audio->sampleGroups) EXPECT_EQ(g.Count(), 0);
}

TEST_F(AudioSystemTest, NinthEffectIsDroppedUntilAnUpdateFreesAFinishedChannel) {
    WriteWav("audio/beep.wav", 300);
    ASSERT_EQ(audio->Open(), 0);
    for (int i = 0; i < cAudioSystem::ChannelCount; ++i) EXPECT_EQ(audio->PlayOmniPresent(SoundConfirm, -1), i);
    EXPECT_EQ(audio->PlayStationary(SoundExplosion, cVector2(10.0f, 0.0f), -1), -1);
    EXPECT_EQ(BusyChannels(), 8);

    ASSERT_TRUE(WaitFor([this] { return QueuedChannels() > 0; })) << "no effect ended on the mixer thread";
    // Ended, but its slot stays busy until the next update.
    EXPECT_EQ(audio->PlayOmniPresent(SoundConfirm, -1), -1);
    audio->Update(16);
    int channel = audio->PlayOmniPresent(SoundConfirm, -1);
    EXPECT_GE(channel, 0);
    EXPECT_LT(channel, cAudioSystem::ChannelCount);
}

TEST_F(AudioSystemTest, ReportedChannelsAreFreedOnTheNextUpdateAndStrayNumbersSkipped) {
    WriteWav("audio/beep.wav", 3000);
    ASSERT_EQ(audio->Open(), 0);
    for (int i = 0; i < 3; ++i) ASSERT_EQ(audio->PlayOmniPresent(SoundConfirm, -1), i);
    SDL_LockAudio();  // as the mixer thread reports
    AudioChannelFinishedHook(1);
    AudioChannelFinishedHook(8);
    AudioChannelFinishedHook(-1);
    SDL_UnlockAudio();
    EXPECT_EQ(BusyChannels(), 3);

    audio->Update(16);
    EXPECT_NE(audio->channelEvents[0], nullptr);
    EXPECT_EQ(audio->channelEvents[1], nullptr);
    EXPECT_NE(audio->channelEvents[2], nullptr);
    EXPECT_EQ(audio->FindFreeChannel(), 1);
}

// Halting a playing channel reports it as finished; that report must not stop the effect that
// takes the channel before the next update (a menu click right after a battle's effects stop).
TEST_F(AudioSystemTest, AHaltsReportDoesNotStopTheNextEffectOnThatChannel) {
    WriteWav("audio/beep.wav", 3000);
    ASSERT_EQ(audio->Open(), 0);
    ASSERT_EQ(audio->PlayOmniPresent(SoundConfirm, -1), 0);
    audio->StopAllChannels();
    EXPECT_EQ(QueuedChannels(), 0u);
    ASSERT_EQ(audio->PlayOmniPresent(SoundConfirm, -1), 0);
    audio->Update(16);
    EXPECT_NE(audio->channelEvents[0], nullptr);
    EXPECT_EQ(Mix_Playing(0), 1);
}

// A battle that must repeat runs with the device closed: there every effect is dropped before a
// variant is drawn, also after a device that was open has been closed again.
TEST_F(AudioSystemTest, WithTheDeviceClosedEffectsPlayNothingAndDrawNoRandomNumber) {
    for (bool openedBefore : {false, true}) {
        SCOPED_TRACE(openedBefore ? "opened and closed" : "never opened");
        if (openedBefore) {
            ASSERT_EQ(audio->Open(), 0);
            ASSERT_EQ(audio->Close(), 0);
        }
        SeedRandom(11);
        const int first = NextRandom();
        SeedRandom(11);
        for (int group = 0; group < SoundGroupCount; ++group) {
            for (int variant : {-1, 0, 2}) {
                EXPECT_EQ(audio->PlayStationary(group, cVector2(40.0f, 0.0f), variant), -1) << group;
                EXPECT_EQ(audio->PlayOmniPresent(group, variant), -1) << group;
            }
        }
        audio->Update(16);
        EXPECT_EQ(BusyChannels(), 0);
        EXPECT_EQ(NextRandom(), first);
    }
}

// No sound means no finished report, so a kept slot would stay silent and busy until the battle
// ends: every way of starting nothing gives the slot back at once.
TEST_F(AudioSystemTest, AnEffectThatStartsNoSoundKeepsNoChannel) {
    ASSERT_EQ(audio->Open(), 0);
    static Uint8 oddBytes[3] = {0, 0, 0};  // not a whole stereo frame: the mixer refuses to play it
    enum Holds { HoldsOddChunk, HoldsGoodChunk, HoldsNothing };
    struct Case {
        const char* what;
        Holds holds;  // what the gun group holds
        int variant;
    };
    const Case cases[] = {
        {"the mixer refuses the chunk", HoldsOddChunk, -1},
        {"the group has no such variant", HoldsGoodChunk, 3},
        {"the group is empty", HoldsNothing, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cSampleGroup& guns = audio->sampleGroups[SoundGun];
        guns.FreeAll();
        if (c.holds == HoldsOddChunk) guns.chunks.push_back(Mix_QuickLoad_RAW(oddBytes, sizeof oddBytes));
        if (c.holds == HoldsGoodChunk) {
            ASSERT_EQ(guns.Load("audio/gun2.wav"), 0);
        }

        EXPECT_EQ(audio->PlayStationary(SoundGun, cVector2(50.0f, 0.0f), c.variant), -1);
        EXPECT_EQ(BusyChannels(), 0);
        EXPECT_EQ(audio->PlayOmniPresent(SoundConfirm, -1), 0);
        audio->StopAllChannels();
    }
}

TEST_F(AudioSystemTest, StopAllChannelsFreesEveryEffectAndLeavesTheMusicPlaying) {
    WriteWav("audio/beep.wav", 3000);
    ASSERT_EQ(audio->Open(), 0);
    SetPlaylist({Song("song.wav", "BAND", "TITLE", 3000)});
    audio->PlayNextSong();
    ASSERT_EQ(Mix_PlayingMusic(), 1);
    for (int i = 0; i < 3; ++i) audio->PlayOmniPresent(SoundConfirm, -1);
    audio->StopAllChannels();
    EXPECT_EQ(BusyChannels(), 0);
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    // The halts were reported; the next update stops those silent channels again, harmlessly.
    audio->Update(16);
    EXPECT_EQ(QueuedChannels(), 0u);
    EXPECT_EQ(BusyChannels(), 0);
}

// The game's integer effect is made for the format it asks the device for; a device that gives
// another (here mono) keeps SDL_mixer's own position effect, at the same levels.
TEST_F(AudioSystemTest, ADeviceOfAnotherFormatKeepsTheMixersOwnPositionEffect) {
    for (int outputs : {2, 1}) {
        SCOPED_TRACE(outputs);
        HoldAudioDevice(true, AUDIO_S16LSB, outputs);
        ASSERT_EQ(audio->Open(), 0);
        int channel = audio->PlayStationary(SoundExplosion, cVector2(200.0f, 0.0f), -1);
        ASSERT_GE(channel, 0);
        const cChannelLevels& levels = audio->ChannelLevels(channel);
        EXPECT_EQ(levels.left, 115);
        EXPECT_EQ(levels.right, 139);
        EXPECT_EQ(levels.distance, 107);
        EXPECT_EQ(levels.registered, outputs == 2);
        audio->Close();
        HoldAudioDevice(false);
    }
}

// SDL's audio thread mixes a buffer whenever the main thread lets go of the audio lock: stopping
// an effect must leave it no moment at which the sound still plays without its levels. A far-off
// explosion, at (254, 0, 253) nearly silent, would come out in that buffer at full level and
// centred, a click. Both effects: the game's own, and SDL_mixer's on a mono device.
TEST_F(AudioSystemTest, AStoppedEffectPlaysNoBufferUnpositioned) {
    for (int outputs : {2, 1}) {
        SCOPED_TRACE(outputs);
        HoldAudioDevice(true, AUDIO_S16LSB, outputs);
        ASSERT_EQ(audio->Open(), 0);
        int channel = audio->PlayStationary(SoundExplosion, cVector2(-3000.0f, 0.0f), -1);
        ASSERT_GE(channel, 0);
        const cChannelLevels& levels = audio->ChannelLevels(channel);
        ASSERT_TRUE(levels.Holds(254, 0, 253));
        std::vector<Uint8> buffer(static_cast<size_t>(HeldAudioBufferBytes()));
        int buffers = 0, loudest = 0;
        OnHeldAudioLockLetGo([&] {
            ASSERT_TRUE(MixHeldAudio(buffer.data(), static_cast<int>(buffer.size())));
            ++buffers;
            const Sint16* s = reinterpret_cast<const Sint16*>(buffer.data());
            for (size_t i = 0; i < buffer.size() / 2; ++i) loudest = std::max(loudest, std::abs(s[i]));
        });
        audio->StopChannel(channel);
        OnHeldAudioLockLetGo(nullptr);
        EXPECT_GT(buffers, 0);
        // The tone of the fixture at the channel's volume reaches 1500, positioned about 12.
        EXPECT_LT(loudest, 100);
        EXPECT_EQ(Mix_Playing(channel), 0);
        audio->Close();
        HoldAudioDevice(false);
    }
}
