// RIFF/WAVE files of 16-bit PCM, the format SDL_mixer loads both as a sample and as music.
#ifndef ASSETGEN_WAV_WRITER_H
#define ASSETGEN_WAV_WRITER_H

#include <cstdint>
#include <vector>

namespace assetgen {

// samples: interleaved when channels is 2, nominally within -1..1; each is scaled by gain,
// rounded to the nearest step and limited to the 16-bit range.
std::vector<uint8_t> EncodeWav(const std::vector<float>& samples, int channels, int rate, float gain);

}  // namespace assetgen

#endif
