// The recorded variants of one sound effect.
#ifndef ROTORFRONT_AUDIO_SAMPLE_GROUP_H
#define ROTORFRONT_AUDIO_SAMPLE_GROUP_H

#include <SDL_mixer.h>

#include <vector>

class cSampleGroup {
public:
    cSampleGroup() { chunks.reserve(1); }
    int Load(const char* path);
    int Count() const { return static_cast<int>(chunks.size()); }
    Mix_Chunk* Get(int index) const;
    Mix_Chunk* GetRandom() const;  // every variant equally likely; null when empty
    void FreeAll();

    std::vector<Mix_Chunk*> chunks;
};

#endif
