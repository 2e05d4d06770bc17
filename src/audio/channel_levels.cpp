#include "audio/channel_levels.h"

#include <SDL_endian.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

const uint32_t kFullScale = 255u * 255u;

int32_t GainOf(int level, int distance) {
    uint32_t product = static_cast<uint32_t>(level) * static_cast<uint32_t>(255 - distance);
    // Fits in 32 bits: 255 * 255 * 65536 + 65025 / 2 < 2^32.
    return static_cast<int32_t>((product * 65536u + kFullScale / 2) / kFullScale);
}

// |sample * gain| <= 2^31 for gains up to 65536, so the product and its rounding stay in range.
inline int16_t Scaled(int16_t sample, int32_t gain) {
    int32_t product = static_cast<int32_t>(sample) * gain;
    product += (product >> 31) & 0xFFFF;  // toward zero
    return static_cast<int16_t>(product >> 16);
}

inline int16_t Load(const int16_t* p) { return static_cast<int16_t>(SDL_SwapLE16(static_cast<Uint16>(*p))); }
inline void Store(int16_t* p, int16_t v) { *p = static_cast<int16_t>(SDL_SwapLE16(static_cast<Uint16>(v))); }

#ifdef __SSE2__
// Four stereo frames at a time. A gain below 2^16 is a 16-bit lane: the high half of its
// product with the sample is the floor of their product over 2^16 once a gain from 2^15 up, read
// as negative by the signed multiply, has the sample added back; the low half tells a remainder.
int16_t* ScaleFourFramesAtATime(int16_t* p, int& frames, int32_t left, int32_t right) {
    auto lanes = [](int l, int r) {
        return _mm_set_epi16(static_cast<short>(r), static_cast<short>(l), static_cast<short>(r),
                             static_cast<short>(l), static_cast<short>(r), static_cast<short>(l),
                             static_cast<short>(r), static_cast<short>(l));
    };
    const __m128i gain = lanes(left & 0xFFFF, right & 0xFFFF);
    const __m128i high = lanes(left >= 0x8000 ? -1 : 0, right >= 0x8000 ? -1 : 0);
    const __m128i zero = _mm_setzero_si128();
    for (; frames >= 4; frames -= 4, p += 8) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        __m128i floor = _mm_add_epi16(_mm_mulhi_epi16(s, gain), _mm_and_si128(s, high));
        __m128i remainder = _mm_mullo_epi16(s, gain);
        // Toward zero: a negative product with a remainder lies one above its floor.
        __m128i up = _mm_andnot_si128(_mm_cmpeq_epi16(remainder, zero), _mm_cmpgt_epi16(zero, s));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_sub_epi16(floor, up));
    }
    return p;
}
#endif

}  // namespace

void cChannelLevels::Set(int left_, int right_, int distance_) {
    left = left_;
    right = right_;
    distance = distance_;
    leftGain = GainOf(left, distance);
    rightGain = GainOf(right, distance);
}

void ScaleStereoFrames(int16_t* p, int frames, int32_t left, int32_t right, bool vector) {
#ifdef __SSE2__
    if (vector) p = ScaleFourFramesAtATime(p, frames, left, right);
#else
    (void)vector;
#endif
    for (; frames > 0; --frames, p += 2) {
        Store(p, Scaled(Load(p), left));
        Store(p + 1, Scaled(Load(p + 1), right));
    }
}

void ApplyChannelLevels(int, void* stream, int length, void* udata) {
    const cChannelLevels* levels = static_cast<const cChannelLevels*>(udata);
    ScaleStereoFrames(static_cast<int16_t*>(stream), length / 4, levels->leftGain, levels->rightGain, true);
}

void ChannelLevelsRemoved(int, void* udata) { static_cast<cChannelLevels*>(udata)->registered = false; }
