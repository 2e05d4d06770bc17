// The game's own position effect on a mixer channel: SDL_mixer's panning and distance
// attenuation at the levels Mix_SetPanning and Mix_SetDistance take, applied in integer
// arithmetic. SDL_mixer's own effect multiplies every sample by two floats, which the handheld,
// without a floating-point unit, does in software: about 210 instructions per channel per
// stereo frame, a quarter of a frame's budget with eight effects playing.
#ifndef ROTORFRONT_AUDIO_CHANNEL_LEVELS_H
#define ROTORFRONT_AUDIO_CHANNEL_LEVELS_H

#include <cstdint>

// What one channel plays at: left and right 0 to 255 and distance 0 (near) to 255 (silent), as
// the mixer's own calls take them, and the gains worked out from them on the main thread. The
// effect reads the gains on the mixer's thread, so they change only under the audio lock.
struct cChannelLevels {
    // The mixer's float effect makes sample * (left / 255) * ((255 - distance) / 255); a gain is
    // that factor in 16.16 fixed point, rounded, and the product is truncated toward zero as the
    // float's conversion is. The fixed point is off by at most a quarter of a step at full scale
    // and the float by far less, so the two outputs differ by at most one step of the sample.
    void Set(int left, int right, int distance);
    bool Holds(int left, int right, int distance) const {
        return this->left == left && this->right == right && this->distance == distance;
    }
    void Forget() { left = right = distance = -1; }

    int left = -1, right = -1, distance = -1;  // -1: not set since the channel's sound started
    int32_t leftGain = 0, rightGain = 0;
    bool registered = false;  // the effect is on the channel; SDL_mixer drops it when the sound ends
};

// Scales `frames` stereo frames of signed 16-bit little-endian samples in place by the gains,
// toward zero: four at a time on a machine with SSE2 when `vector` is set (the same samples, the
// tests compare them), one at a time otherwise, as on the handheld.
void ScaleStereoFrames(int16_t* samples, int frames, int32_t leftGain, int32_t rightGain, bool vector);

// Registered with Mix_RegisterEffect for a channel, its udata that channel's cChannelLevels.
// Runs on the mixer's thread with the audio lock held, on stereo signed 16-bit little-endian
// samples, and allocates nothing.
void ApplyChannelLevels(int channel, void* stream, int length, void* levels);
// The effect's end, also under the audio lock: a sound that ends takes its effects with it.
void ChannelLevelsRemoved(int channel, void* levels);

#endif
