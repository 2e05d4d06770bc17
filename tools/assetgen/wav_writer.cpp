/*
 * Writes a 44-byte RIFF/WAVE header for 16-bit PCM, then each sample scaled by gain, rounded and
 * clamped to 16 bits.
 */
#include "wav_writer.h"

#include <cmath>

#include "common.h"

namespace assetgen {

std::vector<uint8_t> EncodeWav(const std::vector<float>& samples, int channels, int rate, float gain) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    cByteWriter w;
    w.bytes.reserve(44 + dataBytes);
    w.Text("RIFF");
    // The RIFF size counts everything after its first 8 bytes: 36 header bytes plus the data.
    w.U32(36 + dataBytes);
    w.Text("WAVE");
    w.Text("fmt ");
    w.U32(16);
    w.U16(1);  // PCM
    w.U16(static_cast<uint16_t>(channels));
    w.U32(static_cast<uint32_t>(rate));
    w.U32(static_cast<uint32_t>(rate * channels * 2));
    w.U16(static_cast<uint16_t>(channels * 2));
    w.U16(16);
    w.Text("data");
    w.U32(dataBytes);
    for (float s : samples) {
        // floor(x + 0.5) rounds halves upward; e.g. 0.5 at gain 1 gives 16384.
        float v = std::floor(s * gain * 32767.0f + 0.5f);
        if (v > 32767.0f) v = 32767.0f;
        if (v < -32768.0f) v = -32768.0f;
        w.S16(static_cast<int16_t>(v));
    }
    return w.bytes;
}

}  // namespace assetgen
