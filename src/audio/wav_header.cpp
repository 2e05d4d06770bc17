#include "audio/wav_header.h"

#include <cstring>

namespace {
const int kMinRate = 4000;
const int kMaxRate = 96000;
const size_t kRiffHeader = 12;   // "RIFF", the RIFF size, "WAVE"
const size_t kChunkHeader = 8;   // the chunk's name and its size
const size_t kPcmFormatSize = 16;

uint32_t Le16(const uint8_t* p) { return static_cast<uint32_t>(p[0] | (p[1] << 8)); }

uint32_t Le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

bool FormatIsPlayable(const uint8_t* fmt, uint32_t size) {
    if (size < kPcmFormatSize) return false;
    uint32_t format = Le16(fmt), channels = Le16(fmt + 2), rate = Le32(fmt + 4);
    uint32_t blockAlign = Le16(fmt + 12), bits = Le16(fmt + 14);
    return format == 1 && (channels == 1 || channels == 2) && rate >= static_cast<uint32_t>(kMinRate) &&
           rate <= static_cast<uint32_t>(kMaxRate) && blockAlign != 0 && (bits == 8 || bits == 16);
}

// Walks the chunks of a file of `size` bytes whose first `held` bytes are in `bytes`. A song's
// check stops at its sound data, which the mixer streams from the file as it plays.
bool Walk(const uint8_t* bytes, size_t held, size_t size, bool stopAtData) {
    if (!bytes || held < kRiffHeader || held > size) return false;
    if (std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0) return false;
    bool formatSeen = false, dataSeen = false;
    size_t at = kRiffHeader;
    while (size - at >= kChunkHeader) {
        if (held - at < kChunkHeader) return false;  // beyond what was read
        const uint8_t* chunk = bytes + at;
        uint32_t length = Le32(chunk + 4);
        size_t room = size - at - kChunkHeader;
        if (length > room) return false;
        // SDL 1.2 reads the chunks up to the sound data without skipping pad bytes: after an
        // odd one it would decode a different header from the one checked here.
        if (!dataSeen && (length & 1) && std::memcmp(chunk, "data", 4) != 0) return false;
        if (!formatSeen && !dataSeen && std::memcmp(chunk, "fmt ", 4) == 0) {
            if (length > held - at - kChunkHeader) return false;
            if (!FormatIsPlayable(chunk + kChunkHeader, length)) return false;
            formatSeen = true;
        } else if (!dataSeen && std::memcmp(chunk, "data", 4) == 0) {
            if (!formatSeen) return false;  // SDL needs the format first
            dataSeen = true;
            if (stopAtData) return true;
        }
        // Odd chunks are padded to an even length; a missing last pad byte ends the walk.
        size_t step = kChunkHeader + length + (length & 1);
        if (step > size - at) break;
        at += step;
    }
    return formatSeen && dataSeen;
}
}  // namespace

bool WavHeaderIsPlayable(const uint8_t* bytes, size_t size) { return Walk(bytes, size, size, false); }

bool WavSongHeaderIsPlayable(const uint8_t* bytes, size_t held, size_t size) {
    return Walk(bytes, held, size, true);
}
