// How many of the mixer's channels play a sample of a sound group: what a test that opens the
// mixer counts to tell which sounds were started.
#ifndef ROTORFRONT_TESTS_SUPPORT_PLAYING_CHANNELS_H
#define ROTORFRONT_TESTS_SUPPORT_PLAYING_CHANNELS_H

#include "audio/audio_system.h"

inline int ChannelsPlaying(const cAudioSystem& audio, int group) {
    int n = 0;
    const cSampleGroup& samples = audio.sampleGroups[group];
    for (cAudioEvent* e : audio.channelEvents) {
        if (!e) continue;
        for (int i = 0; i < samples.Count(); ++i) n += e->chunk == samples.Get(i) ? 1 : 0;
    }
    return n;
}

#endif
