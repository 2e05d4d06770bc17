// The game's check of a sound file before SDL reads it: whatever the bytes, it reads none outside
// them (AddressSanitizer watches), and a file it passes is one SDL can walk without harm: read as
// SDL reads it, chunk after chunk from the RIFF header with no pad bytes, the first "fmt " chunk
// is PCM that SDL converts safely, and a "data" chunk follows it, every chunk up to it inside
// the file.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "audio/wav_header.h"
#include "fuzz_check.h"

namespace {

uint32_t Le16(const uint8_t* p) { return static_cast<uint32_t>(p[0] | (p[1] << 8)); }

uint32_t Le32(const uint8_t* p) { return Le16(p) | (Le16(p + 2) << 16); }

void CheckFormat(const uint8_t* fmt, uint32_t length) {
    FUZZ_CHECK(length >= 16);
    FUZZ_CHECK(Le16(fmt) == 1);
    FUZZ_CHECK(Le16(fmt + 2) == 1 || Le16(fmt + 2) == 2);
    FUZZ_CHECK(Le32(fmt + 4) >= 4000 && Le32(fmt + 4) <= 96000);
    FUZZ_CHECK(Le16(fmt + 12) != 0);
    FUZZ_CHECK(Le16(fmt + 14) == 8 || Le16(fmt + 14) == 16);
}

void CheckPassed(const uint8_t* data, size_t size) {
    FUZZ_CHECK(size >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "WAVE", 4) == 0);
    bool format = false;
    for (size_t at = 12;;) {
        FUZZ_CHECK(size - at >= 8);
        const uint8_t* chunk = data + at;
        uint32_t length = Le32(chunk + 4);
        FUZZ_CHECK(length <= size - at - 8);
        if (!format && std::memcmp(chunk, "fmt ", 4) == 0) {
            CheckFormat(chunk + 8, length);
            format = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            FUZZ_CHECK(format);
            return;
        }
        at += 8 + length;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (WavHeaderIsPlayable(data, size)) CheckPassed(data, size);
    return 0;
}
