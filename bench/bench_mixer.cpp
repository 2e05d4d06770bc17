/*
 * Drives the mixer in fixed 1/60 s passes so the benchmark can time it. Begin opens the audio
 * system over the held device and starts each effect on its own channel. BeforePass runs the
 * game's audio update and restarts any effect that has stopped. Pass feeds the mixer the buffers
 * due for that pass, and End undoes Begin. When Begin fails, `open` stays false and every later
 * call does nothing.
 */
#include "bench_mixer.h"

#include <SDL_mixer.h>

#include <cstdlib>

#include "audio/audio_system.h"
#include "frame/numeric.h"
#include "support/held_audio_device.h"

namespace {

const long kRate = 22050;
const long kBuffersPerPass = 60 * 128;  // a pass's buffers: kRate / kBuffersPerPass
// Where the effects sound, from the listener at the world origin: near and far, both ways, the
// far ones attenuated (every x beyond 160 px is).
const float kEffectX[8] = {-1500.0f, 900.0f, -600.0f, 350.0f, -200.0f, 1700.0f, 120.0f, -60.0f};
const int kEffectGroup[8] = {SoundExplosion, SoundGun, SoundRocket, SoundExplosion,
                             SoundSplat,     SoundGun, SoundExplosion, SoundRocket};

}  // namespace

// At most eight effects can play, one for each entry of the position and group tables.
bool cMixerScenario::Begin(int count, bool positioned_) {
    effects = count > 8 ? 8 : count;
    positioned = positioned_;
    passes = 0;
    channelOf.assign(static_cast<size_t>(effects), -1);
    // A fixed seed, so every run picks the same samples and plays the same sound.
    SeedRandom(1);
    HoldAudioDevice(true);
    open = cAudioSystem::Instance()->Open() == 0;
    if (!open) {
        // The device is released again, so a failed Begin leaves nothing held and End has nothing
        // to undo.
        HoldAudioDevice(false);
        return false;
    }
    buffer.assign(static_cast<size_t>(HeldAudioBufferBytes()), 0);
    for (int e = 0; e < effects; ++e) Restart(e);
    return true;
}

void cMixerScenario::Restart(int e) {
    cAudioSystem* audio = cAudioSystem::Instance();
    int& channel = channelOf[static_cast<size_t>(e)];
    if (positioned) {
        // An effect still tracked by the audio system is left alone; only one whose channel has
        // ended is started again.
        if (channel >= 0 && audio->channelEvents[channel]) return;
        channel = audio->PlayStationary(kEffectGroup[e], cVector2(kEffectX[e], 100.0f), -1);
    } else {
        // Channels the audio system never sees: theirs alone, one per effect.
        if (channel >= 0 && Mix_Playing(channel)) return;
        // Channel e, no loops, no time limit, so effect e always comes back on the same channel.
        channel = Mix_PlayChannelTimed(e, audio->sampleGroups[kEffectGroup[e]].Get(0), 0, -1);
    }
}

void cMixerScenario::BeforePass(int dt) {
    if (!open) return;
    cAudioSystem::Instance()->Update(dt);
    for (int e = 0; e < effects; ++e) Restart(e);
}

void cMixerScenario::Pass() {
    if (!open) return;
    // Cumulative integer division carries the remainder from pass to pass: passes 0, 1, 2 get 2, 3
    // and 3 buffers (22050/7680 = 2, 44100/7680 = 5, 66150/7680 = 8). That averages 2.87 buffers
    // of 128 samples, which is 22050/60 frames.
    long due = (passes + 1) * kRate / kBuffersPerPass - passes * kRate / kBuffersPerPass;
    for (long b = 0; b < due; ++b) MixHeldAudio(buffer.data(), static_cast<int>(buffer.size()));
    ++passes;
}

void cMixerScenario::End() {
    if (!open) return;
    // Only the unpositioned channels are halted here, because the audio system never sees them;
    // Close handles its own.
    if (!positioned) Mix_HaltChannel(-1);
    cAudioSystem::Instance()->Close();
    HoldAudioDevice(false);
    open = false;
}

int cMixerScenario::Playing() const { return open ? Mix_Playing(-1) : 0; }
