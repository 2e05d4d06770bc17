// The mixer's share of a frame: its callback driven directly, as SDL's audio thread calls it, over
// a device the benchmark holds (tests/support/held_audio_device.h), in the game's format (22050
// Hz, stereo, signed 16-bit, 128-sample buffers), while the music and a number of effects play at
// battlefield positions and the game's audio update pans them between passes. Each pass is 1/60 s
// of sound: two or three buffers, 22050 / 60 frames on average.
#ifndef ROTORFRONT_BENCH_BENCH_MIXER_H
#define ROTORFRONT_BENCH_BENCH_MIXER_H

#include <vector>

class cMixerScenario {
public:
    // Opens the audio system over the held device and starts the effects: through the game's
    // PlayStationary when positioned, otherwise straight on the mixer's channels, unpositioned
    // (the mixer's own mixing alone). False when the audio system cannot be opened.
    bool Begin(int effects, bool positioned);
    // The game's frame: the audio update (freeing ended channels, panning the rest), then any
    // effect that ended started again where it stood.
    void BeforePass(int dt);
    // The pass's 1/60 s of sound.
    void Pass();
    void End();
    int Playing() const;

private:
    void Restart(int effect);

    int effects = 0;
    bool positioned = true;
    bool open = false;
    long passes = 0;
    std::vector<int> channelOf;  // the channel each effect plays on, -1 when it has none
    std::vector<unsigned char> buffer;
};

#endif
