// The game's check of a sound file before SDL reads it: whatever the bytes, it reads none outside
// them (AddressSanitizer watches), and a file it passes starts as RIFF/WAVE.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "audio/wav_header.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (WavHeaderIsPlayable(data, size)) {
        FUZZ_CHECK(size >= 12 + 2 * 8 + 16);
        FUZZ_CHECK(std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "WAVE", 4) == 0);
    }
    return 0;
}
