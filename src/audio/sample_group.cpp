#include "audio/sample_group.h"

#include <cstdint>
#include <memory>
#include <new>

#include "audio/wav_header.h"
#include "frame/numeric.h"

namespace {
struct cFileBytes {
    std::unique_ptr<uint8_t[]> data;
    size_t size = 0;
};

// The whole file, so that its header can be checked before SDL decodes it; no bytes when it
// cannot be read.
cFileBytes ReadWholeFile(const char* path) {
    cFileBytes file;
    SDL_RWops* rw = SDL_RWFromFile(path, "rb");
    if (!rw) return file;
    int size = SDL_RWseek(rw, 0, RW_SEEK_END);
    if (size > 0 && SDL_RWseek(rw, 0, RW_SEEK_SET) == 0) {
        file.data.reset(new (std::nothrow) uint8_t[static_cast<size_t>(size)]);
        if (file.data && SDL_RWread(rw, file.data.get(), 1, size) == size) file.size = static_cast<size_t>(size);
    }
    SDL_RWclose(rw);
    return file;
}
}  // namespace

int cSampleGroup::Load(const char* path) {
    cFileBytes file = ReadWholeFile(path);
    if (!WavHeaderIsPlayable(file.data.get(), file.size)) return 1;
    // The chunk holds its own converted copy, so the bytes can go once it is made.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data.get(), static_cast<int>(file.size)), 1);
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
