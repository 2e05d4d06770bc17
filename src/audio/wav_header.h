// Whether a sound file's header is one that SDL can decode and convert without harm. SDL 1.2
// crashes inside its conversion on some valid-looking headers (8-bit sound at 100 Hz, a rate
// of 0, ADPCM with a block align of 0), so the sampled sounds are checked before SDL sees them.
#ifndef ROTORFRONT_AUDIO_WAV_HEADER_H
#define ROTORFRONT_AUDIO_WAV_HEADER_H

#include <cstddef>
#include <cstdint>

// The whole file: RIFF/WAVE, a "fmt " chunk of PCM (format 1), 8 or 16 bits, 1 or 2 channels,
// 4000 to 96000 Hz and a block align above 0, then a "data" chunk, every chunk inside the
// file. Reads nothing outside bytes[0, size).
bool WavHeaderIsPlayable(const uint8_t* bytes, size_t size);

// The same for a song, which the mixer streams: `bytes` holds the first `held` bytes of a file
// of `size` bytes, and the walk ends at the "data" chunk, whose length must fit in the file.
// SDL_mixer 1.2 frees memory twice on a RIFF file without a format chunk, and allocates what
// a chunk's length claims, however large.
bool WavSongHeaderIsPlayable(const uint8_t* bytes, size_t held, size_t size);

#endif
