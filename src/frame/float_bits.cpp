#include "frame/float_bits.h"

namespace {

const uint32_t kSignBit = 0x80000000u;
const uint32_t kMantissaBits = 0x7FFFFFu;
const uint32_t kHiddenBit = 0x800000u;
const int kBias = 127;

int ExponentOf(uint32_t b) { return static_cast<int>((b >> 23) & 0xFFu); }

// Rounds kept (with `rest`, the dropped bits, against `half`, the weight of the first of them)
// to nearest, ties to even, as IEEE arithmetic does.
uint32_t Rounded(uint32_t kept, uint32_t rest, uint32_t half) {
    return kept + ((rest > half || (rest == half && (kept & 1))) ? 1u : 0u);
}

// A positive float from a significand of 24 bits (or 2^24 after rounding up) and its unbiased
// exponent; 0 when the exponent leaves the normal range, for the caller to fall back.
uint32_t Pack(uint32_t significand, int exponent) {
    if (significand >> 24) {
        significand >>= 1;
        ++exponent;
    }
    int biased = exponent + kBias;
    if (biased < 1 || biased > 254) return 0;
    return (static_cast<uint32_t>(biased) << 23) | (significand & kMantissaBits);
}

// The float nearest r (ties to even), for 0 < r < 2^31.
uint32_t IntToFloatBits(uint32_t r) {
    int top = TopBit(r);
    if (top <= 23) return Pack(r << (23 - top), top);
    int drop = top - 23;
    return Pack(Rounded(r >> drop, r & ((1u << drop) - 1), 1u << (drop - 1)), top);
}

// The rounded product of two normal floats, or 0 when it would not be normal. The significands'
// product has 47 or 48 bits; its top 24 are kept from the two 32-bit halves.
uint32_t MultiplyBits(uint32_t a, uint32_t b) {
    uint64_t product = uint64_t((a & kMantissaBits) | kHiddenBit) * ((b & kMantissaBits) | kHiddenBit);
    uint32_t high = static_cast<uint32_t>(product >> 32), low = static_cast<uint32_t>(product);
    int exponent = ExponentOf(a) + ExponentOf(b) - 2 * kBias;
    uint32_t significand;
    if (high >> 15) {  // [2, 4): 24 bits dropped
        ++exponent;
        significand = Rounded((high << 8) | (low >> 24), low & 0xFFFFFFu, 0x800000u);
    } else {  // [1, 2): 23 bits dropped
        significand = Rounded((high << 9) | (low >> 23), low & 0x7FFFFFu, 0x400000u);
    }
    uint32_t bits = Pack(significand, exponent);
    return bits ? bits | ((a ^ b) & kSignBit) : 0;
}

bool Normal(uint32_t b) {
    int e = ExponentOf(b);
    return e != 0 && e != 0xFF;
}

// The float arithmetic itself: RandomFloat's formula as written.
float FloatScaleRandom(int r, float max) {
    const float scale = 1.0f / 2147483648.0f;
    float p = static_cast<float>(r) * max;
    return p * scale;
}

}  // namespace

float IntegerScaleRandom(int r, float max) {
    uint32_t m = FloatBits(max);
    if (r > 0 && Normal(m)) {
        uint32_t product = MultiplyBits(IntToFloatBits(static_cast<uint32_t>(r)), m);
        // Scaling by 2^-31 only lowers the exponent while the result stays normal.
        if (product && ExponentOf(product) > 31) return BitsFloat(product - (31u << 23));
    }
    return FloatScaleRandom(r, max);
}

float ScaleRandom(int r, float max) { return SoftFloat ? IntegerScaleRandom(r, max) : FloatScaleRandom(r, max); }
