#include "audio/sample_group.h"

#include "frame/numeric.h"

int cSampleGroup::Load(const char* path) {
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(path, "rb"), 1);
    if (!chunk) return 1;
    chunks.push_back(chunk);
    return 0;
}

Mix_Chunk* cSampleGroup::Get(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return chunks[static_cast<size_t>(index)];
}

Mix_Chunk* cSampleGroup::GetRandom() const {
    if (chunks.empty()) return nullptr;
    return Get(RandomInt(Count()));
}

void cSampleGroup::FreeAll() {
    for (Mix_Chunk* chunk : chunks) Mix_FreeChunk(chunk);
    chunks.clear();
}
